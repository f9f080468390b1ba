// A rectangular picture placed in its bone's space: offset, rotation, scale and size.
#pragma once

#include <array>

#include "engine/skeleton/Attachment.h"

namespace engine {

class Bone;
struct AtlasPage;
struct AtlasRegion;

class RegionAttachment : public Attachment {
public:
    RegionAttachment(const std::string& key, const std::string& name) : Attachment(AttachmentType::REGION, key, name) {}

    float x = 0, y = 0, rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color4F color;
    std::string path;
    const AtlasRegion* region = nullptr;  // null when the atlas has no such picture
    const AtlasPage* page = nullptr;

    // Sets the picture and computes the corners and texture coordinates.
    void setRegion(const AtlasRegion* atlasRegion, const AtlasPage* atlasPage);
    // Recomputes the corners after a change of placement or size.
    void updateOffsets();
    // Corners bottom-left, top-left, top-right, bottom-right as x,y pairs, in skeleton space.
    void computeWorldVertices(const Bone& bone, float* out) const;
    // The corners in bone space and their page texture coordinates, in the same order.
    const std::array<float, 8>& getOffsets() const { return _offsets; }
    const std::array<float, 8>& getUVs() const { return _uvs; }

private:
    std::array<float, 8> _offsets{};
    std::array<float, 8> _uvs{};
};

}  // namespace engine
