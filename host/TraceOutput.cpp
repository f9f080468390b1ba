/*
 * Ties a trace sink to an object's lifetime, with printLine doing the writing.
 */
#include "host/TraceOutput.h"

#include <cstdio>

#include "engine/base/Trace.h"

namespace host {

void printLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

TraceToStdout::TraceToStdout(bool enabled) {
    if (enabled) {
        _sink = engine::Trace::addSink(printLine);
    }
}

TraceToStdout::~TraceToStdout() {
    // A value of -1 means the constructor registered nothing, so there is no sink to remove.
    if (_sink >= 0) {
        engine::Trace::removeSink(_sink);
    }
}

}  // namespace host
