// A posable instance of skeleton data: bones, slots, draw order, the current skin and placement.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace engine {

class Skeleton {
public:
    explicit Skeleton(SkeletonData* data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    SkeletonData& getData() const { return *_data; }
    std::vector<Bone>& getBones() { return _bones; }
    const std::vector<Bone>& getBones() const { return _bones; }
    std::vector<Slot>& getSlots() { return _slots; }
    const std::vector<Slot>& getSlots() const { return _slots; }
    // Slots back to front.
    const std::vector<Slot*>& getDrawOrder() const { return _drawOrder; }
    Bone* getRootBone() { return _bones.empty() ? nullptr : &_bones.front(); }
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    int findSlotIndex(const std::string& name) const { return _data->findSlotIndex(name); }

    void setToSetupPose();
    void setBonesToSetupPose();
    // Setup tint, setup attachment and setup draw order.
    void setSlotsToSetupPose();
    // World transforms of the active bones, parents first.
    void updateWorldTransform();

    Skin* getSkin() const { return _skin; }
    // False when the data has no skin of that name; the current skin stays.
    bool setSkin(const std::string& name);
    // Null leaves only the default skin. Slots showing an attachment take the new skin's
    // attachment of the same key; with no skin before, slots take their setup attachments.
    void setSkin(Skin* skin);
    // Looks in the current skin, then in the default skin.
    Attachment* getAttachment(int slotIndex, const std::string& key) const;
    // Shows the attachment of that key in the slot (an empty key empties it). False when the
    // slot or the attachment does not exist.
    bool setAttachment(const std::string& slotName, const std::string& key);

    // Axis-aligned box in skeleton space over the region and mesh attachments of the slots
    // with an active bone; an empty box at the origin when there are none.
    Rect getBounds() const;
    // World vertices of a slot's region, mesh or bounding box as x,y pairs; false when the slot
    // shows nothing.
    bool computeSlotVertices(const Slot& slot, std::vector<float>& out) const;
    // Whether the slot's attachment covers the point (skeleton space): inside the bounding-box
    // polygon, the region's quad or one of the mesh's triangles. False for an empty slot or an
    // inactive bone.
    bool slotContainsPoint(const Slot& slot, float pointX, float pointY) const;
    // The topmost slot in draw order whose attachment covers the point; null when none does.
    // Bounding boxes count, so a figure's hit areas can be found without knowing their names.
    const Slot* findSlotAt(float pointX, float pointY) const;

    // Mirrors the whole figure about its root's vertical or horizontal axis on the next
    // updateWorldTransform.
    bool isFlipX() const { return _flipX; }
    bool isFlipY() const { return _flipY; }
    void setFlipX(bool flip) { _flipX = flip; }
    void setFlipY(bool flip) { _flipY = flip; }

    // Placement of the root, and the tint of every slot.
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    Color4F color;

private:
    void updateActiveBones();

    RefPtr<SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Slot*> _drawOrder;
    Skin* _skin = nullptr;
    bool _flipX = false;
    bool _flipY = false;
    mutable std::vector<float> _scratch;
};

}  // namespace engine
