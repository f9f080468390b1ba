// One slot of a skeleton instance: its bone, its current tint and the attachment it shows.
#pragma once

#include "engine/base/Color.h"
#include "engine/skeleton/SlotData.h"

namespace engine {

class Attachment;
class Bone;

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : color(data.color), _data(&data), _bone(&bone) {}

    const SlotData& getData() const { return *_data; }
    int getIndex() const { return _data->index; }
    const std::string& getName() const { return _data->name; }
    Bone& getBone() const { return *_bone; }
    Attachment* getAttachment() const { return _attachment; }
    // Null empties the slot.
    void setAttachment(Attachment* attachment) { _attachment = attachment; }

    // Tint, 0..1 per channel; alpha 0 hides what the slot shows.
    Color4F color;

private:
    const SlotData* _data;
    Bone* _bone;
    Attachment* _attachment = nullptr;
};

}  // namespace engine
