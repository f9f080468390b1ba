// The native methods a phone host calls, exported with C linkage under the names the JNI looks up
// for our host activity's class ("org.tulagala.game.AppActivity") and its banner manager. Each hands
// the call to the host bridge. The environment and class arguments are the JNI's and are not used.
#pragma once

// Java_ + the class path with '_' for '.' + _ + the method.
#define TULA_ACTIVITY_NATIVE(method) Java_org_tulagala_game_AppActivity_##method
#define TULA_BANNER_NATIVE(method) Java_org_tulagala_game_BannerManager_##method
#define TULA_EXPORT __attribute__((visibility("default"), used))

extern "C" {
// A rewarded video is ready (done) and how many the host can show.
TULA_EXPORT void TULA_ACTIVITY_NATIVE(cacheRewardDone)(void* env, void* clazz, unsigned char done, int count);
// An interstitial was closed.
TULA_EXPORT void TULA_ACTIVITY_NATIVE(cbclose)(void* env, void* clazz);
// An AdMob interstitial was closed.
TULA_EXPORT void TULA_ACTIVITY_NATIVE(admobclose)(void* env, void* clazz);
// The banner manager's callback.
TULA_EXPORT void TULA_BANNER_NATIVE(callback)(void* env, void* clazz);
}
