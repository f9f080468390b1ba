// Routes the host's native callbacks (rewarded video ready, interstitial closed) to the ad bridge.
#pragma once

namespace tula {

void connectHostCallbacks();

}  // namespace tula
