#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>

#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"

namespace engine {

Skeleton::Skeleton(SkeletonData* data) : _data(data ? data : SkeletonData::create()) {
    const std::vector<BoneData>& boneData = _data->getBones();
    _bones.reserve(boneData.size());
    for (const BoneData& bone : boneData) {
        Bone* parent = bone.parentIndex >= 0 ? &_bones[bone.parentIndex] : nullptr;
        _bones.emplace_back(bone, parent);
    }
    const std::vector<SlotData>& slotData = _data->getSlots();
    _slots.reserve(slotData.size());
    for (const SlotData& slot : slotData) {
        _slots.emplace_back(slot, _bones[slot.boneIndex]);
    }
    setSlotsToSetupPose();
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
    _drawOrder.clear();
    for (Slot& slot : _slots) {
        _drawOrder.push_back(&slot);
        slot.color = slot.getData().color;
        const std::string& key = slot.getData().attachmentName;
        slot.setAttachment(key.empty() ? nullptr : getAttachment(slot.getData().index, key));
    }
}

void Skeleton::updateWorldTransform() {
    for (Bone& bone : _bones) {
        if (bone.active) {
            bone.updateWorldTransform(x, y, scaleX, scaleY);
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

void Skeleton::setSkin(Skin* skin) {
    if (skin == _skin) {
        return;
    }
    bool hadSkin = _skin != nullptr;
    _skin = skin;
    for (Slot& slot : _slots) {
        int index = slot.getData().index;
        if (Attachment* current = slot.getAttachment()) {
            if (Attachment* replacement = getAttachment(index, current->getKey())) {
                slot.setAttachment(replacement);
            }
        } else if (!hadSkin && !slot.getData().attachmentName.empty()) {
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
        bone.active = listed && (!bone.getParent() || bone.getParent()->active);
    }
}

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
    if (attachment->getType() == AttachmentType::MESH) {
        auto* mesh = static_cast<MeshAttachment*>(attachment);
        out.resize(2 * static_cast<size_t>(mesh->vertexCount));
        mesh->computeWorldVertices(*this, slot, out.data());
        return true;
    }
    return false;
}

Rect Skeleton::getBounds() const {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    std::vector<float> vertices;
    for (const Slot* slot : _drawOrder) {
        if (!slot->getBone().active || !computeSlotVertices(*slot, vertices)) {
            continue;
        }
        for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
            minX = std::min(minX, vertices[i]);
            maxX = std::max(maxX, vertices[i]);
            minY = std::min(minY, vertices[i + 1]);
            maxY = std::max(maxY, vertices[i + 1]);
        }
    }
    if (minX > maxX) {
        return Rect::ZERO;
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
