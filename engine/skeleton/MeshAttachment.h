// A textured triangle mesh whose vertices follow bones.
#pragma once

#include <cstdint>
#include <string>

#include "engine/skeleton/VertexAttachment.h"

namespace engine {

struct AtlasPage;
struct AtlasRegion;

class MeshAttachment : public VertexAttachment {
public:
    MeshAttachment(const std::string& key, const std::string& name) : VertexAttachment(AttachmentType::MESH, key, name) {}

    std::string path;
    Color4F color;
    std::vector<float> regionUVs;  // per vertex, normalised over the picture, top-left origin
    std::vector<float> uvs;        // the same mapped onto the atlas page
    std::vector<uint16_t> triangles;
    int hullLength = 0;  // the outline's vertices, which come first
    float width = 0, height = 0;
    const AtlasRegion* region = nullptr;
    const AtlasPage* page = nullptr;

    // Sets the picture and maps the texture coordinates onto its page. overOriginal maps them over
    // the unstripped picture (newer exports) rather than straight onto the packed rectangle.
    void setRegion(const AtlasRegion* atlasRegion, const AtlasPage* atlasPage, bool overOriginal);
};

}  // namespace engine
