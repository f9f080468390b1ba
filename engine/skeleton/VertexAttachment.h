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
    // The world positions of all vertices as x,y pairs in skeleton space; out holds 2 * vertexCount.
    void computeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const;
};

}  // namespace engine
