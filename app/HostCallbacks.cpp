/*
 * Forwards each host callback to the matching static method of ADManager through lambdas that
 * capture nothing, then hands the filled set to the engine's bridge in one move.
 */
#include "app/HostCallbacks.h"

#include <utility>

#include "app/ADManager.h"
#include "engine/platform/HostBridge.h"

namespace tula {

void connectHostCallbacks() {
    engine::HostBridge::Callbacks callbacks;
    callbacks.cacheRewardDone = [](bool done, int count) { ADManager::cacheRewardDone(done, count); };
    callbacks.cbclose = [] { ADManager::cbclose(); };
    callbacks.admobclose = [] { ADManager::admobclose(); };
    callbacks.bannerCallback = [] { ADManager::bannerCallBack(); };
    engine::HostBridge::getInstance()->setCallbacks(std::move(callbacks));
}

}  // namespace tula
