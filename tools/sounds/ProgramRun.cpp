/*
 * Starts a program with its standard output and standard error joined to two pipes, gathers both
 * streams in memory and then collects the exit status. The order of steps matters: the parent
 * drops its own write ends before it drains, and drains before it waits, because a child blocked
 * on a full pipe would never exit. When the program cannot be started, the caller's output is left
 * untouched.
 */
#include "tools/sounds/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace sounds {

namespace {
// Owns both ends, with -1 for a closed one, so early returns leak nothing. Pass it by reference: a
// copy would close the same descriptors twice.
struct Pipe {
    int read = -1;
    int write = -1;
    bool open() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return false;
        read = ends[0];
        write = ends[1];
        return true;
    }
    ~Pipe() {
        closeEnd(read);
        closeEnd(write);
    }
    static void closeEnd(int& end) {
        if (end >= 0)
            close(end);
        end = -1;
    }
};

// Reads both pipes until the program has closed them, so neither can fill up and stall it.
void drain(Pipe& out, Pipe& err, ProgramOutput& output) {
    Pipe* pipes[] = {&out, &err};
    std::string* into[] = {&output.out, &output.err};
    char buffer[65536];
    while (out.read >= 0 || err.read >= 0) {
        // poll skips a negative descriptor and leaves its revents 0, so a stream that has ended
        // drops out of the wait.
        pollfd waiting[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
        if (poll(waiting, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // Tests for any event, not just POLLIN: a writer that has gone can show as POLLHUP
            // alone, and the read returning 0 is what closes that stream.
            if (pipes[i]->read < 0 || waiting[i].revents == 0)
                continue;
            ssize_t got = ::read(pipes[i]->read, buffer, sizeof buffer);
            if (got > 0)
                into[i]->append(buffer, static_cast<size_t>(got));
            else if (got == 0 || errno != EINTR)
                Pipe::closeEnd(pipes[i]->read);
        }
    }
    Pipe::closeEnd(out.read);
    Pipe::closeEnd(err.read);
}

int waitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

// True means only that the program ran: one that exits with 3 still gives true, so callers must
// look at exitStatus as well.
bool runProgram(const std::vector<std::string>& arguments, ProgramOutput& output, std::string& error) {
    if (arguments.empty()) {
        error = "no program to run";
        return false;
    }
    Pipe out, err;
    if (!out.open() || !err.open()) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The duplicates at 1 and 2 do not inherit close-on-exec, so they survive into the program
    // while the original pipe ends vanish there.
    posix_spawn_file_actions_adddup2(&actions, out.write, 1);
    posix_spawn_file_actions_adddup2(&actions, err.write, 2);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // The error number is the return value here, which is why the message uses it and not errno.
    int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        error = "cannot run " + arguments[0] + ": " + std::strerror(failed);
        return false;
    }
    // While the parent held a write end, the pipe would never report its end and drain would wait
    // for ever.
    Pipe::closeEnd(out.write);
    Pipe::closeEnd(err.write);
    output = ProgramOutput();
    drain(out, err, output);
    output.exitStatus = waitForExit(child);
    return true;
}

}  // namespace sounds
