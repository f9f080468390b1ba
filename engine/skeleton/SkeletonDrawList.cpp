/*
 * Flattens a posed skeleton into shared vertex and index arrays, with one item per visible
 * attachment saying which range is its own. build walks the draw order, lets addRegion or addMesh
 * append geometry and fill in the item, then keeps the item or cuts its geometry off again.
 * Positions and uvs must grow in step, because a single vertexStart addresses both.
 */
#include "engine/skeleton/SkeletonDrawList.h"

#include "engine/render/Atlas.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

// Triangles 0-1-2 and 2-3-0 share the diagonal from 0 to 2, which covers the quad when its corners
// run round the edge.
const uint16_t kQuadIndices[6] = {0, 1, 2, 2, 3, 0};

Color4F multiply(const Color4F& a, const Color4F& b) { return Color4F(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

Texture2D* textureOf(const AtlasPage* page) { return page ? page->texture : nullptr; }

}  // namespace

void SkeletonDrawList::build(const Skeleton& skeleton) {
    _items.clear();
    _positions.clear();
    _uvs.clear();
    _indices.clear();
    for (const Slot* slot : skeleton.getDrawOrder()) {
        Attachment* attachment = slot->getAttachment();
        if (!attachment || !slot->getBone().active) {
            continue;
        }
        AttachmentType type = attachment->getType();
        if (type != AttachmentType::REGION && type != AttachmentType::MESH) {
            continue;
        }
        SkeletonDrawItem item;
        item.slot = slot;
        item.blend = slot->getData().blend;
        item.color = multiply(skeleton.color, slot->color);
        // Two floats make one vertex: with 24 floats already stored, this item starts at vertex
        // 12.
        item.vertexStart = static_cast<uint32_t>(_positions.size() / 2);
        item.indexStart = static_cast<uint32_t>(_indices.size());
        if (type == AttachmentType::REGION) {
            addRegion(skeleton, *slot, item);
        } else {
            addMesh(skeleton, *slot, item);
        }
        // The final alpha is known only after the attachment's colour is multiplied in, when the
        // geometry is already appended. Cutting all three arrays back to the item's start leaves
        // no orphaned vertices behind.
        if (item.color.a <= 0 || item.indexCount == 0) {
            _positions.resize(2 * static_cast<size_t>(item.vertexStart));
            _uvs.resize(2 * static_cast<size_t>(item.vertexStart));
            _indices.resize(item.indexStart);
            continue;
        }
        _items.push_back(item);
    }
}

void SkeletonDrawList::addRegion(const Skeleton&, const Slot& slot, SkeletonDrawItem& item) {
    const auto& region = static_cast<const RegionAttachment&>(*slot.getAttachment());
    item.texture = textureOf(region.page);
    item.color = multiply(item.color, region.color);
    size_t at = _positions.size();
    // The resize comes before the address is taken, since growing the vector can move its storage.
    _positions.resize(at + 8);
    region.computeWorldVertices(slot.getBone(), &_positions[at]);
    _uvs.insert(_uvs.end(), region.getUVs().begin(), region.getUVs().end());
    // Indices stay relative to the item's first vertex, so 16 bits are enough however many
    // vertices the whole list holds.
    _indices.insert(_indices.end(), kQuadIndices, kQuadIndices + 6);
    item.vertexCount = 4;
    item.indexCount = 6;
}

void SkeletonDrawList::addMesh(const Skeleton& skeleton, const Slot& slot, SkeletonDrawItem& item) {
    const auto& mesh = static_cast<const MeshAttachment&>(*slot.getAttachment());
    // A mesh of no vertices draws nothing (and has no first vertex to write to).
    if (mesh.vertexCount <= 0 || mesh.triangles.empty()) {
        return;
    }
    item.texture = textureOf(mesh.page);
    item.color = multiply(item.color, mesh.color);
    size_t at = _positions.size();
    _positions.resize(at + 2 * static_cast<size_t>(mesh.vertexCount));
    mesh.computeWorldVertices(skeleton, slot, &_positions[at]);
    _uvs.insert(_uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
    // Pads or trims to the length of the positions, so a mesh with too few or too many uvs can't
    // shift those of later items.
    _uvs.resize(_positions.size(), 0.0f);
    _indices.insert(_indices.end(), mesh.triangles.begin(), mesh.triangles.end());
    item.vertexCount = static_cast<uint32_t>(mesh.vertexCount);
    item.indexCount = static_cast<uint32_t>(mesh.triangles.size());
}

}  // namespace engine
