// What a posed skeleton draws: for each visible region or mesh, in draw order, its textured
// triangles in skeleton space with the slot's colour and blend mode.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/SlotData.h"

namespace engine {

class Skeleton;
class Slot;
class Texture2D;

struct SkeletonDrawItem {
    const Slot* slot = nullptr;
    // The atlas page's texture; null when the attachment has no picture (drawn in colour only).
    Texture2D* texture = nullptr;
    SlotBlend blend = SlotBlend::NORMAL;
    // Skeleton tint x slot colour x attachment colour, straight (not premultiplied) alpha.
    Color4F color;
    // Ranges in the list's vertex arrays and index array; indices count from vertexStart.
    uint32_t vertexStart = 0;
    uint32_t vertexCount = 0;
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class SkeletonDrawList {
public:
    // Rebuilds the list from the skeleton's current world transforms. Slots with no region or
    // mesh, an inactive bone or a colour of alpha 0 are left out.
    void build(const Skeleton& skeleton);

    const std::vector<SkeletonDrawItem>& items() const { return _items; }
    // x,y pairs in skeleton space.
    const std::vector<float>& positions() const { return _positions; }
    // u,v pairs on the item's texture, from its top-left.
    const std::vector<float>& uvs() const { return _uvs; }
    const std::vector<uint16_t>& indices() const { return _indices; }

private:
    void addRegion(const Skeleton& skeleton, const Slot& slot, SkeletonDrawItem& item);
    void addMesh(const Skeleton& skeleton, const Slot& slot, SkeletonDrawItem& item);

    std::vector<SkeletonDrawItem> _items;
    std::vector<float> _positions;
    std::vector<float> _uvs;
    std::vector<uint16_t> _indices;
};

}  // namespace engine
