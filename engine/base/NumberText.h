// Numbers read from a whole text, as the property lists and the settings store write them.
#pragma once

#include <string>

namespace engine {

// True when the text is exactly one number in base 10 (leading white space allowed, as strtoll and
// strtod allow it); out then holds it. A whole number out of range is refused; a decimal is not.
bool parseWholeInteger(const std::string& text, long long& out);
bool parseWholeReal(const std::string& text, double& out);

}  // namespace engine
