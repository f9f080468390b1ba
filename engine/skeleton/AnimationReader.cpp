/*
 * Builds playable animations from parsed JSON and adds them to the reader's skeleton data. Each
 * section of an animation is walked by name, its bones, slots, skins and events are looked up in
 * that data, and names not found are skipped, so those lists must be filled before readAll runs.
 * Timelines are built whole and then moved into the animation. For bones, colours and deforms, one
 * frame is added per key, in key order, because readCurves runs afterwards and matches frames to
 * keys by index.
 */
#include "engine/skeleton/AnimationReader.h"

#include <algorithm>

#include "engine/skeleton/AttachmentTimeline.h"
#include "engine/skeleton/BoneTimeline.h"
#include "engine/skeleton/ColorTimeline.h"
#include "engine/skeleton/DeformTimeline.h"
#include "engine/skeleton/DrawOrderTimeline.h"
#include "engine/skeleton/EventTimeline.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/skeleton/VertexAttachment.h"

namespace engine {

using namespace json_values;

namespace {

// Deep enough for every section of an animation; deeper nesting is not a key.
constexpr int kMaxKeyDepth = 8;

// A missing time means 0, and negative times are raised to 0.
float keyTime(const nlohmann::json& key) { return std::max(0.0f, number(key, "time", 0)); }

// The latest key time anywhere in the animation, including the sections this runtime does not
// play, so that the duration is the one the editor shows.
float latestKeyTime(const nlohmann::json& value, int depth) {
    // Bounds the recursion on deeply nested input. Plain values end it too, since they hold no
    // keys.
    if (depth > kMaxKeyDepth || (!value.is_object() && !value.is_array())) {
        return 0;
    }
    float latest = 0;
    for (const auto& child : value) {
        // Only an object directly inside an array counts as a key, so a field called "time"
        // elsewhere does not stretch the duration.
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
    // Stands in for a value the key leaves out: 1 for scales, 0 for the rest.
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
    // The JSON field that holds the colour. For the two-colour kinds this is the light colour, the
    // only one of the two that is read.
    const char* field;
};

const ColorTimelineKind kColorKinds[] = {
    {"color", ColorChannels::RGBA, "color"},    {"rgba", ColorChannels::RGBA, "color"},
    {"rgb", ColorChannels::RGB, "color"},       {"alpha", ColorChannels::ALPHA, "value"},
    {"twoColor", ColorChannels::RGBA, "light"}, {"rgba2", ColorChannels::RGBA, "light"},
    {"rgb2", ColorChannels::RGB, "light"},
};

}  // namespace

void AnimationReader::readAll(const Json& animations) {
    if (!animations.is_object()) {
        return;
    }
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        // The first animation of a name wins; a later one with a name already in the data is
        // skipped.
        if (it->is_object() && !_reader.getData().findAnimation(it.key())) {
            readAnimation(it.key(), *it);
        }
    }
}

void AnimationReader::readAnimation(const std::string& name, const Json& map) {
    auto animation = std::make_unique<SkeletonAnimation>(name);
    if (const Json* bones = member(map, "bones"))
        readBoneTimelines(*animation, *bones);
    if (const Json* slots = member(map, "slots"))
        readSlotTimelines(*animation, *slots);
    if (const Json* events = member(map, "events"))
        readEventTimeline(*animation, *events);
    if (const Json* deform = member(map, "deform"))
        readDeformSection(*animation, *deform, false);
    if (const Json* attachments = member(map, "attachments"))
        readDeformSection(*animation, *attachments, true);
    // Two spellings are accepted, and the second is looked at only when the first is absent, so an
    // animation never gets two draw order timelines.
    if (const Json* order = member(map, "drawOrder"))
        readDrawOrderTimeline(*animation, *order);
    else if (const Json* older = member(map, "draworder"))
        readDrawOrderTimeline(*animation, *older);
    // Uses the whole map, not the timelines just built, so keys in skipped or unknown sections
    // count too.
    animation->extendDuration(latestKeyTime(map, 0));
    // The data takes ownership only now, when the animation is complete.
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
    // An unknown type or an empty list adds no timeline and returns false; the caller goes on to
    // the next one.
    if (kind == std::end(kBoneKinds) || !keys.is_array() || keys.empty()) {
        return false;
    }
    auto timeline = std::make_unique<BoneTimeline>(boneIndex, kind->property);
    CurveFrames& frames = timeline->getFrames();
    // Translations follow the skeleton's scale, so 10 units at scale 0.5 become 5. Angles, scale
    // factors and shears are left as they are.
    float valueScale = kind->translation ? _reader.getScale() : 1.0f;
    for (const Json& key : keys) {
        float values[2];
        if (frames.getChannels() == 2) {
            values[0] = number(key, "x", kind->defaultValue) * valueScale;
            values[1] = number(key, "y", kind->defaultValue) * valueScale;
        } else {
            // "value" is preferred, then "angle", then the default: a key with only "angle" 30
            // gives 30.
            float fallback = number(key, "angle", kind->defaultValue);
            values[0] = number(key, "value", fallback) * valueScale;
        }
        frames.addFrame(keyTime(key), values);
    }
    // Comes after the loop because the frames must exist before curves can be set between them. It
    // takes the same scale as the values, so the curves stay in proportion to them.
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
            // Only this timeline holds names; the others are tried as colours, and
            // readColorTimeline turns down types it does not know.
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
        // Room for the widest kind. An alpha timeline fills only the first value.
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
        // A key without a name is kept with an empty one, so its time still has a frame.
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
        // A key naming an unknown event is dropped alone; the rest of the list is still read.
        if (!data) {
            continue;
        }
        SkeletonEvent event;
        // The event refers to the shared definition, so that must stay in place for as long as the
        // event is used.
        event.data = data;
        event.time = keyTime(key);
        // The key's own fields override the event's defaults one by one.
        event.intValue = integer(key, "int", data->intValue);
        event.floatValue = number(key, "float", data->floatValue);
        event.stringValue = text(key, "string", data->stringValue);
        event.volume = number(key, "volume", data->volume);
        event.balance = number(key, "balance", data->balance);
        timeline->addEvent(event);
    }
    // Checked after the loop, since a list with keys may still have named no known event.
    if (!timeline->getEvents().empty()) {
        animation.addTimeline(std::move(timeline));
    }
}

void AnimationReader::readDrawOrderTimeline(SkeletonAnimation& animation, const Json& keys) {
    if (!keys.is_array() || keys.empty()) {
        return;
    }
    const SkeletonData& data = _reader.getData();
    int slotCount = static_cast<int>(data.getSlots().size());
    auto timeline = std::make_unique<DrawOrderTimeline>();
    for (const Json& key : keys) {
        std::vector<std::pair<int, int>> offsets;
        const Json* list = member(key, "offsets");
        if (list && list->is_array()) {
            for (const Json& entry : *list) {
                // An unknown slot is passed on with its negative index rather than left out, so
                // orderFromOffsets sees the whole list as written.
                offsets.emplace_back(data.findSlotIndex(text(entry, "slot", "")), integer(entry, "offset", 0));
            }
        }
        // A key without offsets, or with offsets that do not fit, shows the setup order.
        timeline->addFrame(keyTime(key), offsets.empty() ? std::vector<int>()
                                                         : DrawOrderTimeline::orderFromOffsets(slotCount, offsets));
    }
    animation.addTimeline(std::move(timeline));
}

// Walks skin, slot and attachment names down to the keys. With nested set, each attachment holds
// an object whose "deform" member is the key list; without it, the attachment's value is the list
// itself.
void AnimationReader::readDeformSection(SkeletonAnimation& animation, const Json& skins, bool nested) {
    if (!skins.is_object()) {
        return;
    }
    const SkeletonData& data = _reader.getData();
    for (auto skin = skins.begin(); skin != skins.end(); ++skin) {
        const Skin* owner = data.findSkin(skin.key());
        if (!owner || !skin->is_object()) {
            continue;
        }
        for (auto slot = skin->begin(); slot != skin->end(); ++slot) {
            int slotIndex = data.findSlotIndex(slot.key());
            if (slotIndex < 0 || !slot->is_object()) {
                continue;
            }
            for (auto entry = slot->begin(); entry != slot->end(); ++entry) {
                // Looks only in the skin named by this section, so an attachment of the same name
                // in another skin is not picked up.
                const Attachment* attachment = owner->getAttachment(slotIndex, entry.key());
                const Json* keys = nested ? member(*entry, "deform") : &*entry;
                // These two types are the ones the cast to VertexAttachment below relies on, so
                // the type is tested before it.
                bool deformable = attachment && (attachment->getType() == AttachmentType::MESH ||
                                                 attachment->getType() == AttachmentType::BOUNDING_BOX);
                if (deformable && keys) {
                    readDeformTimeline(animation, slotIndex, static_cast<const VertexAttachment&>(*attachment), *keys);
                }
            }
        }
    }
}

// A key's "vertices" land in a zeroed list of the attachment's deform length from float index
// "offset"; what falls outside is dropped.
void AnimationReader::readDeformTimeline(SkeletonAnimation& animation, int slotIndex,
                                         const VertexAttachment& attachment, const Json& keys) {
    if (!keys.is_array() || keys.empty()) {
        return;
    }
    auto timeline = std::make_unique<DeformTimeline>(slotIndex, attachment);
    size_t length = attachment.getDeformLength();
    for (const Json& key : keys) {
        std::vector<float> offsets(length, 0.0f);
        const Json* vertices = member(key, "vertices");
        long start = integer(key, "offset", 0);
        // A negative start is refused before the cast to size_t, which would turn it into a huge
        // index. The key then keeps its zeros but still gets its frame, so later keys stay in step
        // with their frames.
        if (vertices && vertices->is_array() && start >= 0) {
            for (size_t i = 0; i < vertices->size() && static_cast<size_t>(start) + i < length; ++i) {
                // With length 8, offset 4, vertices 1 and 2 and scale 0.5, the list becomes 0, 0,
                // 0, 0, 0.5, 1, 0, 0.
                offsets[start + i] = toFloat((*vertices)[i], 0) * _reader.getScale();
            }
        }
        timeline->addFrame(keyTime(key), std::move(offsets));
    }
    // The scale is 1 because a deform's curve values are fractions of the way between two frames,
    // not distances.
    readCurves(timeline->getCurve(), keys, 1.0f, true);
    animation.addTimeline(std::move(timeline));
}

// Sets the curve from each frame to the next out of the earlier key's "curve" field. That field
// may be a word, a first number with "c2" to "c4" beside it, or an array. Frame and key counts
// must match, as keys are fetched by frame number. Fields of other shapes are ignored and leave
// the frame's curve untouched.
void AnimationReader::readCurves(CurveFrames& frames, const Json& keys, float valueScale, bool fractionValues) {
    int channels = frames.getChannels();
    // Decides how an array is read: from version 40 on it holds real times and values for each
    // channel, before that one normalized curve shared by them all.
    bool absolute = _reader.getVersion() >= 40;
    // Stops before the last frame, which has no following frame to curve towards.
    for (int frame = 0; frame + 1 < frames.getFrameCount(); ++frame) {
        const Json* curve = member(keys[frame], "curve");
        if (!curve) {
            continue;
        }
        if (curve->is_string()) {
            if (curve->get<std::string>() == "stepped")
                frames.setStepped(frame);
            continue;
        }
        const Json& key = keys[frame];
        if (curve->is_number()) {
            // The numbers left out default to 0, 1 and 1, so a lone "curve" of 0.25 gives the
            // control points (0.25, 0) and (1, 1).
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
        for (const Json& value : *curve)
            c.push_back(toFloat(value, 0));
        // An older array with fewer than four numbers falls through to the loop below, whose bound
        // then stops it at once.
        if (!absolute && c.size() >= 4) {
            for (int channel = 0; channel < channels; ++channel) {
                frames.setNormalizedBezier(frame, channel, c[0], c[1], c[2], c[3]);
            }
            continue;
        }
        // Each channel takes its own four numbers: channel 0 uses 0 to 3 and channel 1 uses 4 to
        // 7. An array of six numbers therefore sets only channel 0, and the bound keeps p[3]
        // inside the list.
        for (int channel = 0; channel < channels && 4 * static_cast<size_t>(channel) + 3 < c.size(); ++channel) {
            const float* p = &c[4 * static_cast<size_t>(channel)];
            if (fractionValues) {
                // Turns a fraction into a value between the two frames: with values 2 and 6, a
                // fraction of 0.25 becomes 2 + 0.25 * 4 = 3.
                float v0 = frames.getValue(frame, channel), dv = frames.getValue(frame + 1, channel) - v0;
                frames.setBezier(frame, channel, p[0], v0 + p[1] * dv, p[2], v0 + p[3] * dv);
            } else {
                // Only the values are scaled, to match the scaled keys; p[0] and p[2] are times.
                frames.setBezier(frame, channel, p[0], p[1] * valueScale, p[2], p[3] * valueScale);
            }
        }
    }
}

}  // namespace engine
