// One bone of a skeleton instance: its current local pose and its world transform.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/skeleton/BoneData.h"

namespace engine {

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : _data(&data), _parent(parent) { setToSetupPose(); }

    const BoneData& getData() const { return *_data; }
    Bone* getParent() const { return _parent; }
    void setToSetupPose();

    // Computes the world transform from the local pose and the parent's world transform.
    // The root takes the skeleton's own placement: position (x, y) and scale (sx, sy).
    void updateWorldTransform(float skeletonX, float skeletonY, float skeletonScaleX, float skeletonScaleY);

    // The bone's origin in skeleton space (the skeleton node's own space).
    Vec2 getWorldPosition() const { return Vec2(worldX, worldY); }
    // World rotation of the bone's x axis in degrees, and its world scales.
    float getWorldRotationX() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    // Maps a point between this bone's space and skeleton space.
    void localToWorld(float localX, float localY, float& worldOutX, float& worldOutY) const;
    void worldToLocal(float worldInX, float worldInY, float& localX, float& localY) const;

    bool isActive() const { return active; }

    // The current local pose (setup values plus animation).
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    // World transform in skeleton space: X = a*x + b*y + worldX, Y = c*x + d*y + worldY.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    bool active = true;

private:
    void parentLinear(float skeletonScaleX, float skeletonScaleY, float& pa, float& pb, float& pc, float& pd) const;

    const BoneData* _data;
    Bone* _parent;
};

}  // namespace engine
