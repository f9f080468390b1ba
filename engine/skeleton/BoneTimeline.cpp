/*
 * Applies keyed values to one bone's local pose. channelsOf fixes how many values a key holds,
 * CurveFrames interpolates them, and apply combines them with the setup pose before blending by
 * alpha. World transforms are untouched here, so they must be updated afterwards for the change to
 * show.
 */
#include "engine/skeleton/BoneTimeline.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

// The shortest turn from one angle to another, in -180..180 degrees.
float shortestTurn(float from, float to) {
    // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 10 the
    // difference is -340, which becomes a turn of 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) {
        turn -= 360;
    } else if (turn < -180) {
        turn += 360;
    }
    return turn;
}

// At full alpha the old value has no influence. Below that the current value is the starting
// point, so the order in which timelines are applied matters.
void blend(float& value, float target, float alpha) { value = alpha >= 1 ? target : value + (target - value) * alpha; }

}  // namespace

BoneTimeline::BoneTimeline(int boneIndex, BoneProperty property)
    : _boneIndex(boneIndex), _property(property), _frames(channelsOf(property)) {}

int BoneTimeline::channelsOf(BoneProperty property) {
    switch (property) {
        case BoneProperty::TRANSLATE:
        case BoneProperty::SCALE:
        case BoneProperty::SHEAR:
            return 2;
        default:
            return 1;
    }
}

uint64_t BoneTimeline::getPropertyId() const {
    TimelineProperty property = TimelineProperty::ROTATE;
    switch (_property) {
        case BoneProperty::ROTATE:
            property = TimelineProperty::ROTATE;
            break;
        // Single-axis kinds share the id of the two-axis kind, so X and Y timelines of one bone
        // report the same id.
        case BoneProperty::TRANSLATE:
        case BoneProperty::TRANSLATE_X:
        case BoneProperty::TRANSLATE_Y:
            property = TimelineProperty::TRANSLATE;
            break;
        case BoneProperty::SCALE:
        case BoneProperty::SCALE_X:
        case BoneProperty::SCALE_Y:
            property = TimelineProperty::SCALE;
            break;
        default:
            property = TimelineProperty::SHEAR;
            break;
    }
    return propertyId(property, _boneIndex);
}

void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    if (_frames.getFrameCount() == 0 || time < _frames.getFirstTime()) {
        return;
    }
    Bone& bone = skeleton.getBones()[_boneIndex];
    const BoneData& setup = bone.getData();
    // Two is the largest count channelsOf returns. One-channel kinds fill only v[0], which is why
    // the Y cases read v[0] too.
    float v[2];
    _frames.sample(time, v);
    switch (_property) {
        case BoneProperty::ROTATE: {
            float target = setup.rotation + v[0];
            // Full alpha stores the angle unwrapped. A partial blend takes the short way: from 170
            // towards -170 at alpha 0.5 the turn is 20 * 0.5, giving 180.
            bone.rotation = alpha >= 1 ? target : bone.rotation + shortestTurn(bone.rotation, target) * alpha;
            break;
        }
        case BoneProperty::TRANSLATE:
            blend(bone.x, setup.x + v[0], alpha);
            blend(bone.y, setup.y + v[1], alpha);
            break;
        case BoneProperty::TRANSLATE_X:
            blend(bone.x, setup.x + v[0], alpha);
            break;
        case BoneProperty::TRANSLATE_Y:
            blend(bone.y, setup.y + v[0], alpha);
            break;
        // Scale keys are factors, so setup 2 with key 1.5 gives 3, and key 1 means the setup
        // scale.
        case BoneProperty::SCALE:
            blend(bone.scaleX, setup.scaleX * v[0], alpha);
            blend(bone.scaleY, setup.scaleY * v[1], alpha);
            break;
        case BoneProperty::SCALE_X:
            blend(bone.scaleX, setup.scaleX * v[0], alpha);
            break;
        case BoneProperty::SCALE_Y:
            blend(bone.scaleY, setup.scaleY * v[0], alpha);
            break;
        case BoneProperty::SHEAR:
            blend(bone.shearX, setup.shearX + v[0], alpha);
            blend(bone.shearY, setup.shearY + v[1], alpha);
            break;
        case BoneProperty::SHEAR_X:
            blend(bone.shearX, setup.shearX + v[0], alpha);
            break;
        case BoneProperty::SHEAR_Y:
            blend(bone.shearY, setup.shearY + v[0], alpha);
            break;
    }
}

}  // namespace engine
