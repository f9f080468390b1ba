// What a slot can show: the common part of every attachment kind.
#pragma once

#include <string>

#include "engine/base/Color.h"

namespace engine {

class Skeleton;
class Slot;

enum class AttachmentType { REGION, MESH, BOUNDING_BOX, OTHER };

class Attachment {
public:
    Attachment(AttachmentType type, const std::string& key, const std::string& name)
        : _type(type), _key(key), _name(name) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    AttachmentType getType() const { return _type; }
    // The name slots and attachment keys use; the same in every skin.
    const std::string& getKey() const { return _key; }
    // The attachment's own name, which may differ per skin.
    const std::string& getName() const { return _name; }

private:
    AttachmentType _type;
    std::string _key;
    std::string _name;
};

}  // namespace engine
