/*
 * Formats log text of any length and passes it to the trace under a fixed category.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/base/Trace.h"

namespace engine {

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // vsnprintf uses up its argument list, so the measuring pass gets a copy and args stays fresh
    // for the writing pass.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    logText(text);
}

void logText(const std::string& text) { Trace::emit("log", text); }

void traceMissing(const std::string& name) { Trace::emit("missing", name); }

}  // namespace engine
