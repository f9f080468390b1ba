/*
 * Accepts a text only when the conversion consumes all of it; on failure out keeps its old value.
 */
#include "engine/base/NumberText.h"

#include <cerrno>
#include <cstdlib>

namespace engine {

bool parseWholeInteger(const std::string& text, long long& out) {
    if (text.empty())
        return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll never clears errno, so a stale ERANGE would reject a valid number.
    errno = 0;
    long long value = std::strtoll(begin, &end, 10);
    if (end == begin || *end != '\0' || errno == ERANGE)
        return false;
    out = value;
    return true;
}

bool parseWholeReal(const std::string& text, double& out) {
    if (text.empty())
        return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    double value = std::strtod(begin, &end);
    // There is no range test here: "1e999" passes as infinity.
    if (end == begin || *end != '\0')
        return false;
    out = value;
    return true;
}

}  // namespace engine
