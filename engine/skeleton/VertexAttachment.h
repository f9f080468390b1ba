// An attachment made of vertices that follow one bone, or several bones with weights.
#pragma once

#include <vector>

#include "engine/skeleton/Attachment.h"

namespace engine {

class VertexAttachment : public Attachment {
public:
    using Attachment::Attachment;

    // Unweighted: x,y pairs in the slot bone's space, and `bones` is empty.
    // Weighted: per vertex, `bones` holds the influence count then the bone indices, and
    // `vertices` holds x,y,weight per influence in that bone's space.
    std::vector<int> bones;
    std::vector<float> vertices;
    int vertexCount = 0;

    bool isWeighted() const { return !bones.empty(); }
    // How many offsets a deform of this attachment holds: x,y per vertex, or per bone influence.
    size_t getDeformLength() const { return isWeighted() ? vertices.size() / 3 * 2 : vertices.size(); }
    // Whose deform keys move this attachment: itself, or the mesh a linked mesh follows.
    const VertexAttachment* getDeformSource() const { return _deformSource ? _deformSource : this; }
    void setDeformSource(const VertexAttachment* source) { _deformSource = source; }
    // The world positions of all vertices as x,y pairs in skeleton space, with the slot's deform
    // offsets added when they fit; out holds 2 * vertexCount.
    void computeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const;

private:
    const VertexAttachment* _deformSource = nullptr;
};

}  // namespace engine
