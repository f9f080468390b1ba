// Keys for one bone's rotation, translation, scale or shear, relative to its setup pose.
#pragma once

#include "engine/skeleton/CurveFrames.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

enum class BoneProperty { ROTATE, TRANSLATE, TRANSLATE_X, TRANSLATE_Y, SCALE, SCALE_X, SCALE_Y, SHEAR, SHEAR_X, SHEAR_Y };

class BoneTimeline : public Timeline {
public:
    BoneTimeline(int boneIndex, BoneProperty property);

    // Channels: 2 for translate, scale and shear, 1 for the others.
    static int channelsOf(BoneProperty property);
    CurveFrames& getFrames() { return _frames; }
    const CurveFrames& getFrames() const { return _frames; }
    int getBoneIndex() const { return _boneIndex; }
    BoneProperty getProperty() const { return _property; }

    float getDuration() const override { return _frames.getLastTime(); }
    void apply(Skeleton& skeleton, float time, float alpha) const override;
    uint64_t getPropertyId() const override;

private:
    int _boneIndex;
    BoneProperty _property;
    CurveFrames _frames;
};

}  // namespace engine
