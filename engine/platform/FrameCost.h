// What one frame of the loop cost, handed to the director's frame hook when the frame ends.
#pragma once

#include "engine/render/RenderStats.h"

namespace engine {

struct FrameCost {
    // The game clock at the frame, in seconds.
    double gameTime = 0;
    // Wall-clock seconds of input, actions, timers, the scene's visit and building its draw list;
    // not the GL work of any renderer, nor the host's after-draw hook.
    double cpuSeconds = 0;
    // The game built a house in this frame (see Director::markLoadingFrame).
    bool loading = false;
    // The frame's drawing figures; all zero when nothing records the frames.
    RenderStats drawing;
};

}  // namespace engine
