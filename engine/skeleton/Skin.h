// A named set of attachments, found by slot index and attachment key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Attachment.h"

namespace engine {

class Skin {
public:
    explicit Skin(const std::string& name) : _name(name) {}
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    const std::string& getName() const { return _name; }
    // Takes ownership; replaces what the skin held under that slot and key.
    void setAttachment(int slotIndex, std::unique_ptr<Attachment> attachment);
    // The attachment under that slot and key, or null.
    Attachment* getAttachment(int slotIndex, const std::string& key) const;
    // Every attachment of one slot, by key.
    const std::map<std::string, std::unique_ptr<Attachment>>* getAttachments(int slotIndex) const;
    // Bones that are active only while this skin is set.
    std::vector<int>& getBones() { return _bones; }
    const std::vector<int>& getBones() const { return _bones; }

private:
    std::string _name;
    std::vector<std::map<std::string, std::unique_ptr<Attachment>>> _slots;
    std::vector<int> _bones;
};

}  // namespace engine
