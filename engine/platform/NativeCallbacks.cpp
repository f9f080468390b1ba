/*
 * Forwards each native call from the host straight to the matching deliver method of the
 * HostBridge singleton, keeping no state here.
 */
#include "engine/platform/NativeCallbacks.h"

#include "engine/platform/HostBridge.h"

extern "C" {

// The JNI boolean arrives as an unsigned char, so any nonzero value counts as done.
void TULA_ACTIVITY_NATIVE(cacheRewardDone)(void*, void*, unsigned char done, int count) {
    engine::HostBridge::getInstance()->deliverCacheRewardDone(done != 0, count);
}

void TULA_ACTIVITY_NATIVE(cbclose)(void*, void*) { engine::HostBridge::getInstance()->deliverCbclose(); }

void TULA_ACTIVITY_NATIVE(admobclose)(void*, void*) { engine::HostBridge::getInstance()->deliverAdmobclose(); }

void TULA_BANNER_NATIVE(callback)(void*, void*) { engine::HostBridge::getInstance()->deliverBannerCallback(); }
}
