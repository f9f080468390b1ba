/*
 * Sums the parts frame by frame; the 60th add divides them into means, which stay unchanged while
 * the next batch fills from zero.
 */
#include "host/web/FrameTimes.h"

namespace host {

bool FrameTimes::add(const FrameParts& frame) {
    _sum.updateMs += frame.updateMs;
    _sum.drawMs += frame.drawMs;
    _sum.wholeMs += frame.wholeMs;
    if (++_frames < kBatch) {
        return false;
    }
    _means.updateMs = _sum.updateMs / kBatch;
    _means.drawMs = _sum.drawMs / kBatch;
    _means.wholeMs = _sum.wholeMs / kBatch;
    _sum = FrameParts();
    _frames = 0;
    return true;
}

}  // namespace host
