// Questions asked of trace lines: those the engine's trace capture holds and those the program
// prints ("12.500 effect play click.mp3 3"). "Untimed" lines have their time stamp taken off.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

using Lines = std::vector<std::string>;

// The lines without their time stamp; a line without one stays as it is.
Lines untimed(const Lines& lines);

bool containsLine(const Lines& lines, const std::string& line);
bool anyStarting(const Lines& lines, const std::string& prefix);
size_t countEqual(const Lines& lines, const std::string& line);
size_t countStarting(const Lines& lines, const std::string& prefix);
size_t countContaining(const Lines& lines, const std::string& text);
Lines linesStarting(const Lines& lines, const std::string& prefix);

// How often a sound effect was started once ("effect play FILE ID") or looping ("effect loop FILE ID"),
// counted in untimed lines.
size_t plays(const Lines& untimedLines, const std::string& sound);
size_t loops(const Lines& untimedLines, const std::string& sound);

// The time of the first time-stamped line whose untimed text reads exactly `line`, starts with
// `prefix`, or (later than `after`) contains `text`; -1 when there is none.
double timeOfFirstEqual(const Lines& lines, const std::string& line);
double timeOfFirstStarting(const Lines& lines, const std::string& prefix);
double timeOfFirstContaining(const Lines& lines, const std::string& text, double after = -1);

// The lines as one text, each ending in a newline.
std::string joined(const Lines& lines);

}  // namespace testsupport
