// The debug log: each line goes to the trace under the category "log".
#pragma once

#include <string>

namespace engine {

// printf-style; the formatted text is traced verbatim.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logText(const std::string& text);

// The stand-in rule for assets: one "missing NAME" line.
void traceMissing(const std::string& name);

}  // namespace engine
