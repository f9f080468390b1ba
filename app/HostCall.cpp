#include "app/HostCall.h"

// Until the engine's host bridge lands there is no host to call.
namespace tula {

void callHostStatic(const std::string&) {}

}  // namespace tula
