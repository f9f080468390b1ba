/*
 * Passes a method name to the engine's host bridge, which calls that static method on the host
 * activity, with or without a text result.
 */
#include "state/HostCall.h"

#include "engine/platform/HostBridge.h"

namespace tula {

void callHostStatic(const std::string& method) {
    engine::HostBridge::getInstance()->callStaticVoidMethod(engine::HostBridge::kActivityClass, method);
}

std::string callHostText(const std::string& method) {
    return engine::HostBridge::getInstance()->callStaticStringMethod(engine::HostBridge::kActivityClass, method);
}

}  // namespace tula
