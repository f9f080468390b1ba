/*
 * Turns an attachment's bone-space vertices into skeleton-space positions, adding the slot's
 * deform offsets before the bones are applied. Unweighted vertices go through the slot's own bone;
 * weighted ones sum the results of several bones.
 */
#include "engine/skeleton/VertexAttachment.h"

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Slot.h"

namespace engine {

void VertexAttachment::computeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const {
    static const float kNoDeform[2] = {0, 0};
    bool deformed = slot.deform.size() == getDeformLength();
    const float* deform = deformed ? slot.deform.data() : kNoDeform;
    // With step 0 both loops keep reading the two zeros of kNoDeform, so a deform of another
    // length is ignored without a branch per vertex.
    size_t deformStep = deformed ? 2 : 0;
    if (!isWeighted()) {
        const Bone& bone = slot.getBone();
        for (int i = 0; i < vertexCount; ++i) {
            float vx = vertices[2 * i] + deform[deformStep * i], vy = vertices[2 * i + 1] + deform[deformStep * i + 1];
            out[2 * i] = bone.a * vx + bone.b * vy + bone.worldX;
            out[2 * i + 1] = bone.c * vx + bone.d * vy + bone.worldY;
        }
        return;
    }
    const std::vector<Bone>& skeletonBones = skeleton.getBones();
    // b walks bones, v the x,y,weight triples and f the offset pairs, one pair per influence: a
    // vertex with two influences moves v by 6 and f by 4.
    size_t b = 0, v = 0, f = 0;
    for (int i = 0; i < vertexCount; ++i) {
        int count = bones[b++];
        float wx = 0, wy = 0;
        for (int k = 0; k < count; ++k, v += 3, f += deformStep) {
            const Bone& bone = skeletonBones[bones[b++]];
            float bx = vertices[v] + deform[f], by = vertices[v + 1] + deform[f + 1], weight = vertices[v + 2];
            wx += (bone.a * bx + bone.b * by + bone.worldX) * weight;
            wy += (bone.c * bx + bone.d * by + bone.worldY) * weight;
        }
        out[2 * i] = wx;
        out[2 * i + 1] = wy;
    }
}

}  // namespace engine
