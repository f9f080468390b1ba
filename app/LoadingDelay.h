// The delay of most changes of house: the loading starts this long after the tap or key that asked for it.
#pragma once

constexpr float kUsualLoadingDelay = 0.8f;
