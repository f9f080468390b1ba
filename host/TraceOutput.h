// The trace on standard output, a line as it happens.
#pragma once

#include <string>

namespace host {

// Writes one line and flushes, so a reader sees it at once.
void printLine(const std::string& line);

// Sends the trace to standard output while it lives, when enabled.
class TraceToStdout {
public:
    explicit TraceToStdout(bool enabled);
    ~TraceToStdout();
    TraceToStdout(const TraceToStdout&) = delete;
    TraceToStdout& operator=(const TraceToStdout&) = delete;

private:
    int _sink = -1;
};

}  // namespace host
