// A polygon for hit tests; it follows its bones like a mesh but is never drawn.
#pragma once

#include "engine/skeleton/VertexAttachment.h"

namespace engine {

class BoundingBoxAttachment : public VertexAttachment {
public:
    BoundingBoxAttachment(const std::string& key, const std::string& name)
        : VertexAttachment(AttachmentType::BOUNDING_BOX, key, name) {}
};

}  // namespace engine
