/*
 * Keeps durations by ordered pair, so a mix from one animation to another says nothing about the
 * way back; negative durations become 0.
 */
#include "engine/skeleton/AnimationMixes.h"

namespace engine {

void AnimationMixes::setMix(const SkeletonAnimation* from, const SkeletonAnimation* to, float duration) {
    if (!from || !to) {
        return;
    }
    _mixes[{from, to}] = duration > 0 ? duration : 0;
}

float AnimationMixes::getMix(const SkeletonAnimation* from, const SkeletonAnimation* to) const {
    auto it = _mixes.find({from, to});
    return it == _mixes.end() ? _defaultMix : it->second;
}

}  // namespace engine
