// Reads the "animations" section of a skeleton document into animations of the skeleton data.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class SkeletonAnimation;
class CurveFrames;
class SkeletonReader;

class AnimationReader {
public:
    using Json = nlohmann::json;
    explicit AnimationReader(SkeletonReader& reader) : _reader(reader) {}
    void readAll(const Json& animations);

private:
    void readAnimation(const std::string& name, const Json& map);
    void readBoneTimelines(SkeletonAnimation& animation, const Json& bones);
    void readSlotTimelines(SkeletonAnimation& animation, const Json& slots);
    void readEventTimeline(SkeletonAnimation& animation, const Json& keys);
    bool readBoneTimeline(SkeletonAnimation& animation, int boneIndex, const std::string& type, const Json& keys);
    bool readColorTimeline(SkeletonAnimation& animation, int slotIndex, const std::string& type, const Json& keys);
    void readAttachmentTimeline(SkeletonAnimation& animation, int slotIndex, const Json& keys);
    // Sets the curve of each key's segment from its "curve" field. valueScale converts the
    // values of absolute (4.x) control points into skeleton units.
    void readCurves(CurveFrames& frames, const Json& keys, float valueScale);

    SkeletonReader& _reader;
};

}  // namespace engine
