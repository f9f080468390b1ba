#include "app/HostCall.h"

#include "engine/base/Trace.h"

// Until the engine's host bridge is in this build, calls are traced as the bridge traces them.
namespace tula {

void callHostStatic(const std::string& method) { engine::Trace::emit("host", method); }

}  // namespace tula
