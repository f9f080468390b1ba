// Calls a no-argument static method of the host activity; a method the host lacks is skipped.
#pragma once

#include <string>

namespace tula {

void callHostStatic(const std::string& method);
// Calls a host method that returns a text; "" when the host lacks it.
std::string callHostText(const std::string& method);

}  // namespace tula
