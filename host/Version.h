// The program's version, as the build names it.
#pragma once

namespace host {

// "0.1.0": the project's version in the build files.
const char* versionText();

}  // namespace host
