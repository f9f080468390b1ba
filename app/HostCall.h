// Calls a no-argument static method of the host activity; a method the host lacks is skipped.
#pragma once

#include <string>

namespace tula {

// The host activity's class path, as the host bridge names it.
inline constexpr const char* kHostActivityClass = "org/tulagala/game/AppActivity";

void callHostStatic(const std::string& method);

}  // namespace tula
