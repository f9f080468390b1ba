/*
 * Searches and counts trace lines by whole text, prefix or part. The public functions are thin:
 * counts by prefix or part go through countIf, and the time queries go through timeOfFirst, each
 * with its own test passed in as a lambda. Time queries need the lines with their stamps on, as
 * they read the time from them, while plays and loops need lines already passed through untimed,
 * because their prefix must sit at the very start.
 */
#include "support/TraceLines.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>

namespace testsupport {

namespace {

bool startsWith(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

size_t countIf(const Lines& lines, const std::function<bool(const std::string&)>& matches) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), matches));
}

// A stamp is recognised by a leading digit and a space somewhere after it, so "> node @a
// visible=1" is unstamped. The empty check comes first because line[0] is read next.
bool isStamped(const std::string& line) {
    return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) && line.find(' ') != std::string::npos;
}

std::string withoutStamp(const std::string& line) { return isStamped(line) ? line.substr(line.find(' ') + 1) : line; }

// Lines without a stamp are skipped even when their text would match. The default of -1 for after
// lets a line stamped 0.000 count.
double timeOfFirst(const Lines& lines, const std::function<bool(const std::string& untimedLine)>& matches,
                   double after = -1) {
    for (const std::string& line : lines) {
        if (!isStamped(line) || !matches(withoutStamp(line)))
            continue;
        // stod stops at the space, so "12.500 effect play click.mp3 3" gives 12.5.
        const double time = std::stod(line);
        if (time > after)
            return time;
    }
    return -1;
}

}  // namespace

Lines untimed(const Lines& lines) {
    Lines result;
    result.reserve(lines.size());
    for (const std::string& line : lines)
        result.push_back(withoutStamp(line));
    return result;
}

bool containsLine(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool anyStarting(const Lines& lines, const std::string& prefix) { return countStarting(lines, prefix) > 0; }

size_t countEqual(const Lines& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

size_t countStarting(const Lines& lines, const std::string& prefix) {
    return countIf(lines, [&](const std::string& line) { return startsWith(line, prefix); });
}

size_t countContaining(const Lines& lines, const std::string& text) {
    return countIf(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

Lines linesStarting(const Lines& lines, const std::string& prefix) {
    Lines found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return startsWith(line, prefix); });
    return found;
}

// The space after the name ends it: "click.mp3" does not count a play of "click.mp3x".
size_t plays(const Lines& untimedLines, const std::string& sound) {
    return countStarting(untimedLines, "effect play " + sound + " ");
}

size_t loops(const Lines& untimedLines, const std::string& sound) {
    return countStarting(untimedLines, "effect loop " + sound + " ");
}

double timeOfFirstEqual(const Lines& lines, const std::string& line) {
    return timeOfFirst(lines, [&](const std::string& text) { return text == line; });
}

double timeOfFirstStarting(const Lines& lines, const std::string& prefix) {
    return timeOfFirst(lines, [&](const std::string& text) { return startsWith(text, prefix); });
}

double timeOfFirstContaining(const Lines& lines, const std::string& text, double after) {
    return timeOfFirst(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }, after);
}

std::string joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace testsupport
