/*
 * Gives callers the TULA_VERSION macro through a function.
 */
#include "host/Version.h"

namespace host {

const char* versionText() { return TULA_VERSION; }

}  // namespace host
