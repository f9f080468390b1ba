/*
 * Carries calls both ways between the game and the host activity: static methods go out by name
 * through the bridge, and the host's ad callbacks come back to ADManager once connectHostCallbacks
 * has registered them.
 */
#include "app/HostCall.h"

#include "app/ADManager.h"
#include "engine/platform/HostBridge.h"

namespace tula {

void callHostStatic(const std::string& method) {
    engine::HostBridge::getInstance()->callStaticVoidMethod(engine::HostBridge::kActivityClass, method);
}

std::string callHostText(const std::string& method) {
    return engine::HostBridge::getInstance()->callStaticStringMethod(engine::HostBridge::kActivityClass, method);
}

void connectHostCallbacks() {
    engine::HostBridge::Callbacks callbacks;
    // These lambdas capture nothing, so the bridge can keep them without depending on any object's
    // lifetime.
    callbacks.cacheRewardDone = [](bool done, int count) { ADManager::cacheRewardDone(done, count); };
    callbacks.cbclose = [] { ADManager::cbclose(); };
    callbacks.admobclose = [] { ADManager::admobclose(); };
    callbacks.bannerCallback = [] { ADManager::bannerCallBack(); };
    engine::HostBridge::getInstance()->setCallbacks(std::move(callbacks));
}

}  // namespace tula
