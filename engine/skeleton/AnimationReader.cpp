#include "engine/skeleton/AnimationReader.h"

#include <algorithm>

#include "engine/skeleton/AttachmentTimeline.h"
#include "engine/skeleton/BoneTimeline.h"
#include "engine/skeleton/ColorTimeline.h"
#include "engine/skeleton/EventTimeline.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

using namespace json_values;

namespace {

// Deep enough for every section of an animation; deeper nesting is not a key.
constexpr int kMaxKeyDepth = 8;

float keyTime(const nlohmann::json& key) { return std::max(0.0f, number(key, "time", 0)); }

// The latest key time anywhere in the animation, including the sections this runtime does not
// play, so that the duration is the one the editor shows.
float latestKeyTime(const nlohmann::json& value, int depth) {
    if (depth > kMaxKeyDepth || (!value.is_object() && !value.is_array())) {
        return 0;
    }
    float latest = 0;
    for (const auto& child : value) {
        if (value.is_array() && child.is_object()) {
            latest = std::max(latest, keyTime(child));
        }
        latest = std::max(latest, latestKeyTime(child, depth + 1));
    }
    return latest;
}

struct BoneTimelineKind {
    const char* name;
    BoneProperty property;
    float defaultValue;
    bool translation;  // values in skeleton units, multiplied by the scale
};

const BoneTimelineKind kBoneKinds[] = {
    {"rotate", BoneProperty::ROTATE, 0, false},         {"translate", BoneProperty::TRANSLATE, 0, true},
    {"translatex", BoneProperty::TRANSLATE_X, 0, true}, {"translatey", BoneProperty::TRANSLATE_Y, 0, true},
    {"scale", BoneProperty::SCALE, 1, false},           {"scalex", BoneProperty::SCALE_X, 1, false},
    {"scaley", BoneProperty::SCALE_Y, 1, false},        {"shear", BoneProperty::SHEAR, 0, false},
    {"shearx", BoneProperty::SHEAR_X, 0, false},        {"sheary", BoneProperty::SHEAR_Y, 0, false},
};

struct ColorTimelineKind {
    const char* name;
    ColorChannels channels;
    const char* field;
};

const ColorTimelineKind kColorKinds[] = {
    {"color", ColorChannels::RGBA, "color"}, {"rgba", ColorChannels::RGBA, "color"},
    {"rgb", ColorChannels::RGB, "color"},    {"alpha", ColorChannels::ALPHA, "value"},
    {"twoColor", ColorChannels::RGBA, "light"}, {"rgba2", ColorChannels::RGBA, "light"},
    {"rgb2", ColorChannels::RGB, "light"},
};

}  // namespace

void AnimationReader::readAll(const Json& animations) {
    if (!animations.is_object()) {
        return;
    }
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        if (it->is_object() && !_reader.getData().findAnimation(it.key())) {
            readAnimation(it.key(), *it);
        }
    }
}

void AnimationReader::readAnimation(const std::string& name, const Json& map) {
    auto animation = std::make_unique<SkeletonAnimation>(name);
    if (const Json* bones = member(map, "bones")) readBoneTimelines(*animation, *bones);
    if (const Json* slots = member(map, "slots")) readSlotTimelines(*animation, *slots);
    if (const Json* events = member(map, "events")) readEventTimeline(*animation, *events);
    animation->extendDuration(latestKeyTime(map, 0));
    _reader.getData().getAnimations().push_back(std::move(animation));
}

void AnimationReader::readBoneTimelines(SkeletonAnimation& animation, const Json& bones) {
    if (!bones.is_object()) {
        return;
    }
    for (auto bone = bones.begin(); bone != bones.end(); ++bone) {
        int boneIndex = _reader.getData().findBoneIndex(bone.key());
        if (boneIndex < 0 || !bone->is_object()) {
            continue;
        }
        for (auto timeline = bone->begin(); timeline != bone->end(); ++timeline) {
            readBoneTimeline(animation, boneIndex, timeline.key(), *timeline);
        }
    }
}

bool AnimationReader::readBoneTimeline(SkeletonAnimation& animation, int boneIndex, const std::string& type,
                                       const Json& keys) {
    auto kind = std::find_if(std::begin(kBoneKinds), std::end(kBoneKinds),
                             [&](const BoneTimelineKind& k) { return type == k.name; });
    if (kind == std::end(kBoneKinds) || !keys.is_array() || keys.empty()) {
        return false;
    }
    auto timeline = std::make_unique<BoneTimeline>(boneIndex, kind->property);
    CurveFrames& frames = timeline->getFrames();
    float valueScale = kind->translation ? _reader.getScale() : 1.0f;
    for (const Json& key : keys) {
        float values[2];
        if (frames.getChannels() == 2) {
            values[0] = number(key, "x", kind->defaultValue) * valueScale;
            values[1] = number(key, "y", kind->defaultValue) * valueScale;
        } else {
            float fallback = number(key, "angle", kind->defaultValue);
            values[0] = number(key, "value", fallback) * valueScale;
        }
        frames.addFrame(keyTime(key), values);
    }
    readCurves(frames, keys, valueScale);
    animation.addTimeline(std::move(timeline));
    return true;
}

void AnimationReader::readSlotTimelines(SkeletonAnimation& animation, const Json& slots) {
    if (!slots.is_object()) {
        return;
    }
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        int slotIndex = _reader.getData().findSlotIndex(slot.key());
        if (slotIndex < 0 || !slot->is_object()) {
            continue;
        }
        for (auto timeline = slot->begin(); timeline != slot->end(); ++timeline) {
            if (timeline.key() == "attachment") {
                readAttachmentTimeline(animation, slotIndex, *timeline);
            } else {
                readColorTimeline(animation, slotIndex, timeline.key(), *timeline);
            }
        }
    }
}

bool AnimationReader::readColorTimeline(SkeletonAnimation& animation, int slotIndex, const std::string& type,
                                        const Json& keys) {
    auto kind = std::find_if(std::begin(kColorKinds), std::end(kColorKinds),
                             [&](const ColorTimelineKind& k) { return type == k.name; });
    if (kind == std::end(kColorKinds) || !keys.is_array() || keys.empty()) {
        return false;
    }
    auto timeline = std::make_unique<ColorTimeline>(slotIndex, kind->channels);
    CurveFrames& frames = timeline->getFrames();
    for (const Json& key : keys) {
        float values[4] = {1, 1, 1, 1};
        if (kind->channels == ColorChannels::ALPHA) {
            values[0] = number(key, "value", 1);
        } else {
            Color4F color = json_values::color(key, kind->field, Color4F());
            values[0] = color.r, values[1] = color.g, values[2] = color.b, values[3] = color.a;
        }
        frames.addFrame(keyTime(key), values);
    }
    readCurves(frames, keys, 1.0f);
    animation.addTimeline(std::move(timeline));
    return true;
}

void AnimationReader::readAttachmentTimeline(SkeletonAnimation& animation, int slotIndex, const Json& keys) {
    if (!keys.is_array() || keys.empty()) {
        return;
    }
    auto timeline = std::make_unique<AttachmentTimeline>(slotIndex);
    for (const Json& key : keys) {
        timeline->addFrame(keyTime(key), text(key, "name", ""));
    }
    animation.addTimeline(std::move(timeline));
}

void AnimationReader::readEventTimeline(SkeletonAnimation& animation, const Json& keys) {
    if (!keys.is_array()) {
        return;
    }
    auto timeline = std::make_unique<EventTimeline>();
    for (const Json& key : keys) {
        const EventData* data = _reader.getData().findEvent(text(key, "name", ""));
        if (!data) {
            continue;
        }
        SkeletonEvent event;
        event.data = data;
        event.time = keyTime(key);
        event.intValue = integer(key, "int", data->intValue);
        event.floatValue = number(key, "float", data->floatValue);
        event.stringValue = text(key, "string", data->stringValue);
        event.volume = number(key, "volume", data->volume);
        event.balance = number(key, "balance", data->balance);
        timeline->addEvent(event);
    }
    if (!timeline->getEvents().empty()) {
        animation.addTimeline(std::move(timeline));
    }
}

void AnimationReader::readCurves(CurveFrames& frames, const Json& keys, float valueScale) {
    int channels = frames.getChannels();
    bool absolute = _reader.getVersion() >= 40;
    for (int frame = 0; frame + 1 < frames.getFrameCount(); ++frame) {
        const Json* curve = member(keys[frame], "curve");
        if (!curve) {
            continue;
        }
        if (curve->is_string()) {
            if (curve->get<std::string>() == "stepped") frames.setStepped(frame);
            continue;
        }
        const Json& key = keys[frame];
        if (curve->is_number()) {
            float cx1 = toFloat(*curve, 0), cy1 = number(key, "c2", 0);
            float cx2 = number(key, "c3", 1), cy2 = number(key, "c4", 1);
            for (int channel = 0; channel < channels; ++channel) {
                frames.setNormalizedBezier(frame, channel, cx1, cy1, cx2, cy2);
            }
            continue;
        }
        if (!curve->is_array()) {
            continue;
        }
        std::vector<float> c;
        for (const Json& value : *curve) c.push_back(toFloat(value, 0));
        if (!absolute && c.size() >= 4) {
            for (int channel = 0; channel < channels; ++channel) {
                frames.setNormalizedBezier(frame, channel, c[0], c[1], c[2], c[3]);
            }
            continue;
        }
        for (int channel = 0; channel < channels && 4 * static_cast<size_t>(channel) + 3 < c.size(); ++channel) {
            const float* p = &c[4 * static_cast<size_t>(channel)];
            frames.setBezier(frame, channel, p[0], p[1] * valueScale, p[2], p[3] * valueScale);
        }
    }
}

}  // namespace engine
