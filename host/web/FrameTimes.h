// Frame times in batches: the browser's clock has coarse steps (0.1 ms where the page is not
// cross-origin isolated), finer than one frame's work only when summed over many frames. Each
// frame adds its parts; every kBatch frames the batch's means per frame are ready.
#pragma once

namespace host {

struct FrameParts {
    // Input, actions and timers: the game's update.
    double updateMs = 0;
    // The scene's drawing: its visit, the draw list and the WebGL calls (the renderer times these
    // as one).
    double drawMs = 0;
    // The whole frame: the above, the host's overlay and the present.
    double wholeMs = 0;
};

class FrameTimes {
public:
    static constexpr int kBatch = 60;

    // Adds one frame; true when it filled a batch, whose means per frame batchMeans() then gives.
    bool add(const FrameParts& frame);
    const FrameParts& batchMeans() const { return _means; }

private:
    FrameParts _sum;
    FrameParts _means;
    int _frames = 0;
};

}  // namespace host
