/*
 * Keeps one key-to-attachment map per slot index in a vector that setAttachment grows on demand,
 * so lookups check the index against the slots filled so far.
 */
#include "engine/skeleton/Skin.h"

namespace engine {

void Skin::setAttachment(int slotIndex, std::unique_ptr<Attachment> attachment) {
    if (slotIndex < 0 || !attachment) {
        return;
    }
    if (static_cast<size_t>(slotIndex) >= _slots.size()) {
        // In an empty skin, a first attachment for slot 4 makes five maps, and slots 0 to 3 stay
        // empty.
        _slots.resize(slotIndex + 1);
    }
    std::string key = attachment->getKey();
    _slots[slotIndex][key] = std::move(attachment);
}

Attachment* Skin::getAttachment(int slotIndex, const std::string& key) const {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= _slots.size()) {
        return nullptr;
    }
    auto it = _slots[slotIndex].find(key);
    return it == _slots[slotIndex].end() ? nullptr : it->second.get();
}

const std::map<std::string, std::unique_ptr<Attachment>>* Skin::getAttachments(int slotIndex) const {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= _slots.size()) {
        return nullptr;
    }
    // Holds only until setAttachment grows the slot list, which can move the maps.
    return &_slots[slotIndex];
}

}  // namespace engine
