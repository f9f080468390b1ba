// Runs a program with an argument vector (never through a shell) and collects what it writes.
#pragma once

#include <string>
#include <vector>

namespace sounds {

struct ProgramOutput {
    std::string out;      // standard output, as bytes
    std::string err;      // standard error
    int exitStatus = -1;  // the exit code, or -1 when it did not exit normally
};

// The first argument is the program, looked up on PATH when it has no '/'. Standard input is
// empty. False with the reason when it cannot be started.
bool runProgram(const std::vector<std::string>& arguments, ProgramOutput& output, std::string& error);

}  // namespace sounds
