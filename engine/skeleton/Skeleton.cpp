/*
 * Holds one pose of shared skeleton data and answers geometry questions about it. Bones and slots
 * are built once from the data; animations and callers then change them, and updateWorldTransform
 * turns local bone poses into world ones. Vertices, bounds and hit tests read those world
 * transforms, so they show the pose as of the last update. Attachments come from the skins and are
 * only pointed to by the slots.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>

#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/PolygonHitTest.h"
#include "engine/skeleton/RegionAttachment.h"

namespace engine {

// Null data is replaced by a newly created SkeletonData. No skin is set yet, so bones that require
// one start inactive.
Skeleton::Skeleton(SkeletonData* data) : _data(data ? data : SkeletonData::create()) {
    const std::vector<BoneData>& boneData = _data->getBones();
    // Children point to their parents and slots refer to bones inside this vector, so it must not
    // reallocate while it is filled or grow later.
    _bones.reserve(boneData.size());
    for (const BoneData& bone : boneData) {
        // The parent must already be built, so the data has to list parents before their children.
        Bone* parent = bone.parentIndex >= 0 ? &_bones[bone.parentIndex] : nullptr;
        _bones.emplace_back(bone, parent);
    }
    const std::vector<SlotData>& slotData = _data->getSlots();
    _slots.reserve(slotData.size());
    for (const SlotData& slot : slotData) {
        _slots.emplace_back(slot, _bones[slot.boneIndex]);
    }
    setSlotsToSetupPose();
    // Must come before the world update, which skips inactive bones.
    updateActiveBones();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
    int index = _data->findBoneIndex(name);
    return index < 0 ? nullptr : &_bones[index];
}

Slot* Skeleton::findSlot(const std::string& name) {
    int index = _data->findSlotIndex(name);
    return index < 0 ? nullptr : &_slots[index];
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : _bones) {
        bone.setToSetupPose();
    }
}

void Skeleton::setSlotsToSetupPose() {
    // An empty list never matches the slot count unless there are no slots, so this falls back to
    // setup order.
    setDrawOrder({});
    for (Slot& slot : _slots) {
        slot.color = slot.getData().color;
        slot.deform.clear();
        const std::string& key = slot.getData().attachmentName;
        // Looks the key up through the current skin, so the same setup key can show different
        // attachments under different skins.
        slot.setAttachment(key.empty() ? nullptr : getAttachment(slot.getData().index, key));
    }
}

void Skeleton::clearDeforms() {
    for (Slot& slot : _slots) {
        slot.deform.clear();
    }
}

void Skeleton::setDrawOrder(const std::vector<int>& slotIndices) {
    _drawOrder.clear();
    if (slotIndices.size() == _slots.size()) {
        for (int index : slotIndices) {
            if (index < 0 || static_cast<size_t>(index) >= _slots.size()) {
                break;
            }
            _drawOrder.push_back(&_slots[index]);
        }
    }
    // Catches a wrong length and a bad index alike. With three slots, {2, 0, 7} stops at 7 with
    // two entries, and the whole order goes back to setup instead of losing a slot.
    if (_drawOrder.size() != _slots.size()) {
        _drawOrder.clear();
        for (Slot& slot : _slots) {
            _drawOrder.push_back(&slot);
        }
    }
}

void Skeleton::updateWorldTransform() {
    // The flip is applied to local copies, so scaleX and scaleY keep their values and clearing the
    // flag undoes the mirroring.
    float sx = _flipX ? -scaleX : scaleX, sy = _flipY ? -scaleY : scaleY;
    for (Bone& bone : _bones) {
        if (bone.active) {
            bone.updateWorldTransform(x, y, sx, sy);
        }
    }
}

bool Skeleton::setSkin(const std::string& name) {
    Skin* skin = _data->findSkin(name);
    if (!skin) {
        return false;
    }
    setSkin(skin);
    return true;
}

// Runs after the slots may have been posed, so it swaps what they show rather than resetting them.
// Bones this activates keep their old world transforms until the next updateWorldTransform.
void Skeleton::setSkin(Skin* skin) {
    if (skin == _skin) {
        return;
    }
    bool hadSkin = _skin != nullptr;
    _skin = skin;
    for (Slot& slot : _slots) {
        int index = slot.getData().index;
        if (Attachment* current = slot.getAttachment()) {
            // When neither the new skin nor the default one has the key, the slot keeps the
            // attachment it shows.
            if (Attachment* replacement = getAttachment(index, current->getKey())) {
                slot.setAttachment(replacement);
            }
        } else if (!hadSkin && !slot.getData().attachmentName.empty()) {
            // Reached only by empty slots on the change from no skin, as their setup attachment
            // may exist only in the new one. Between two skins an empty slot stays empty.
            slot.setAttachment(getAttachment(index, slot.getData().attachmentName));
        }
    }
    updateActiveBones();
}

Attachment* Skeleton::getAttachment(int slotIndex, const std::string& key) const {
    if (_skin) {
        if (Attachment* attachment = _skin->getAttachment(slotIndex, key)) {
            return attachment;
        }
    }
    // The default skin is the fallback for keys the current skin lacks, so a skin need hold only
    // what differs.
    Skin* defaultSkin = _data->getDefaultSkin();
    return defaultSkin ? defaultSkin->getAttachment(slotIndex, key) : nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& key) {
    Slot* slot = findSlot(slotName);
    if (!slot) {
        return false;
    }
    if (key.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    // Resolved before the slot is touched, so an unknown key leaves the current attachment
    // showing.
    Attachment* attachment = getAttachment(slot->getData().index, key);
    if (!attachment) {
        return false;
    }
    slot->setAttachment(attachment);
    return true;
}

void Skeleton::updateActiveBones() {
    for (Bone& bone : _bones) {
        const BoneData& data = bone.getData();
        bool listed = !data.skinRequired;
        if (!listed && _skin) {
            const std::vector<int>& skinBones = _skin->getBones();
            listed = std::find(skinBones.begin(), skinBones.end(), data.index) != skinBones.end();
        }
        // An inactive parent switches off its whole branch, even bones that need no skin. One pass
        // is enough because parents come first and their flags are already fresh.
        bone.active = listed && (!bone.getParent() || bone.getParent()->active);
    }
}

// Resizes out to fit, so callers can reuse one buffer; when it returns false, out still holds its
// earlier contents.
bool Skeleton::computeSlotVertices(const Slot& slot, std::vector<float>& out) const {
    Attachment* attachment = slot.getAttachment();
    if (!attachment) {
        return false;
    }
    if (attachment->getType() == AttachmentType::REGION) {
        out.resize(8);
        static_cast<RegionAttachment*>(attachment)->computeWorldVertices(slot.getBone(), out.data());
        return true;
    }
    if (attachment->getType() == AttachmentType::MESH || attachment->getType() == AttachmentType::BOUNDING_BOX) {
        auto* vertices = static_cast<VertexAttachment*>(attachment);
        out.resize(2 * static_cast<size_t>(vertices->vertexCount));
        vertices->computeWorldVertices(*this, slot, out.data());
        return true;
    }
    return false;
}

Rect Skeleton::getBounds() const {
    // Starts with the limits reversed so that the first vertex sets all four.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const Slot* slot : _drawOrder) {
        Attachment* attachment = slot->getAttachment();
        // The vertices are computed last, only for slots that passed the cheaper checks. They go
        // to _scratch, which slotContainsPoint also overwrites.
        if (!attachment || attachment->getType() == AttachmentType::BOUNDING_BOX || !slot->getBone().active ||
            !computeSlotVertices(*slot, _scratch)) {
            continue;
        }
        for (size_t i = 0; i + 1 < _scratch.size(); i += 2) {
            minX = std::min(minX, _scratch[i]);
            maxX = std::max(maxX, _scratch[i]);
            minY = std::min(minY, _scratch[i + 1]);
            maxY = std::max(maxY, _scratch[i + 1]);
        }
    }
    // Still reversed means that no vertex was seen.
    if (minX > maxX) {
        return Rect::ZERO;
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool Skeleton::slotContainsPoint(const Slot& slot, float pointX, float pointY) const {
    if (!slot.getBone().active || !computeSlotVertices(slot, _scratch)) {
        return false;
    }
    // Cannot be null here, as computeSlotVertices returned true.
    Attachment* attachment = slot.getAttachment();
    // A mesh's vertex list may go on past its outline, so it is tested by triangles. Region
    // corners and bounding boxes run around their shape and can be tested as polygons.
    if (attachment->getType() == AttachmentType::MESH) {
        const auto* mesh = static_cast<const MeshAttachment*>(attachment);
        return trianglesContain(_scratch.data(), _scratch.size() / 2, mesh->triangles.data(), mesh->triangles.size(),
                                pointX, pointY);
    }
    return polygonContains(_scratch.data(), _scratch.size() / 2, pointX, pointY);
}

const Slot* Skeleton::findSlotAt(float pointX, float pointY) const {
    // Goes backwards because the slot drawn last lies on top.
    for (auto it = _drawOrder.rbegin(); it != _drawOrder.rend(); ++it) {
        if (slotContainsPoint(**it, pointX, pointY)) {
            return *it;
        }
    }
    return nullptr;
}

}  // namespace engine
