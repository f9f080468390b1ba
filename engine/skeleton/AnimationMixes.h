// Cross-fade durations between pairs of animations, with a default for the other pairs.
#pragma once

#include <map>
#include <utility>

namespace engine {

class SkeletonAnimation;

class AnimationMixes {
public:
    void setMix(const SkeletonAnimation* from, const SkeletonAnimation* to, float duration);
    // The duration set for this pair, or the default mix.
    float getMix(const SkeletonAnimation* from, const SkeletonAnimation* to) const;
    float getDefaultMix() const { return _defaultMix; }
    void setDefaultMix(float duration) { _defaultMix = duration > 0 ? duration : 0; }

private:
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> _mixes;
    float _defaultMix = 0;
};

}  // namespace engine
