/*
 * Turns a bone's local pose into a world matrix and origin, and maps points through them both
 * ways. updateWorldTransform reads the parent's world values as they stand, so a parent must be
 * updated before its children, and again after a pose change. The getters and point mappings use
 * the last computed result.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// A zero scale or determinant yields 0 instead of infinity, which keeps collapsed bones finite.
float safeInverse(float value) { return value != 0 ? 1 / value : 0; }

}  // namespace

void Bone::setToSetupPose() {
    x = _data->x;
    y = _data->y;
    rotation = _data->rotation;
    scaleX = _data->scaleX;
    scaleY = _data->scaleY;
    shearX = _data->shearX;
    shearY = _data->shearY;
}

void Bone::updateWorldTransform(float skeletonX, float skeletonY, float skeletonScaleX, float skeletonScaleY) {
    // rx and ry are the directions of the two axes, 90 degrees apart without shear. Rotation 90 at
    // scale 1 gives la 0, lc 1, lb -1, ld 0.
    float rx = (rotation + shearX) * kDegreesToRadians;
    float ry = (rotation + 90 + shearY) * kDegreesToRadians;
    float la = std::cos(rx) * scaleX, lb = std::cos(ry) * scaleY;
    float lc = std::sin(rx) * scaleX, ld = std::sin(ry) * scaleY;
    if (!_parent) {
        a = la * skeletonScaleX;
        b = lb * skeletonScaleX;
        c = lc * skeletonScaleY;
        d = ld * skeletonScaleY;
        worldX = x * skeletonScaleX + skeletonX;
        worldY = y * skeletonScaleY + skeletonY;
        return;
    }
    const Bone& parent = *_parent;
    // The origin passes through the parent's full matrix in every inherit mode; the mode restricts
    // only the axes below.
    worldX = parent.a * x + parent.b * y + parent.worldX;
    worldY = parent.c * x + parent.d * y + parent.worldY;
    float pa, pb, pc, pd;
    parentLinear(skeletonScaleX, skeletonScaleY, pa, pb, pc, pd);
    a = pa * la + pb * lc;
    b = pa * lb + pb * ld;
    c = pc * la + pd * lc;
    d = pc * lb + pd * ld;
}

// The part of the parent's 2x2 matrix this bone inherits, with the skeleton's scale kept.
void Bone::parentLinear(float sx, float sy, float& pa, float& pb, float& pc, float& pd) const {
    const Bone& parent = *_parent;
    Inherit inherit = _data->inherit;
    if (inherit == Inherit::NORMAL) {
        pa = parent.a, pb = parent.b, pc = parent.c, pd = parent.d;
        return;
    }
    if (inherit == Inherit::ONLY_TRANSLATION) {
        pa = sx, pb = 0, pc = 0, pd = sy;
        return;
    }
    // The parent's matrix without the skeleton's scale, then its x-axis rotation.
    float ia = safeInverse(sx), id = safeInverse(sy);
    // The skeleton's scale acts on rows, so sx is divided out of X and sy out of Y. Otherwise an
    // uneven or flipped skeleton would distort the angle; the last line multiplies it back in.
    float qa = parent.a * ia, qb = parent.b * ia, qc = parent.c * id, qd = parent.d * id;
    float angle = std::atan2(qc, qa);
    float cosine = std::cos(angle), sine = std::sin(angle);
    float ma, mb, mc, md;
    if (inherit == Inherit::NO_ROTATION_OR_REFLECTION) {
        // Undo the rotation: what is left is the parent's scale and shear.
        ma = cosine * qa + sine * qc;
        mb = cosine * qb + sine * qd;
        mc = 0;
        md = -sine * qb + cosine * qd;
        // With the x axis turned onto X, a negative md means the parent is mirrored. Negating the
        // whole y axis removes that and keeps its length.
        if (md < 0) {
            mb = -mb, md = -md;
        }
    } else {
        // Keep the rotation only; noScale keeps the reflection as well.
        bool reflected = qa * qd - qb * qc < 0 && inherit == Inherit::NO_SCALE;
        float flip = reflected ? -1.0f : 1.0f;
        ma = cosine, mb = -sine * flip, mc = sine, md = cosine * flip;
    }
    pa = ma * sx, pb = mb * sx, pc = mc * sy, pd = md * sy;
}

float Bone::getWorldRotationX() const { return std::atan2(c, a) * kRadiansToDegrees; }
// Column lengths are never negative, so a mirrored axis still reports a positive scale.
float Bone::getWorldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::getWorldScaleY() const { return std::sqrt(b * b + d * d); }

void Bone::localToWorld(float localX, float localY, float& worldOutX, float& worldOutY) const {
    worldOutX = a * localX + b * localY + worldX;
    worldOutY = c * localX + d * localY + worldY;
}

void Bone::worldToLocal(float worldInX, float worldInY, float& localX, float& localY) const {
    float determinant = a * d - b * c;
    // For a collapsed matrix this is 0, and both local coordinates come out as 0.
    float inverse = safeInverse(determinant);
    float dx = worldInX - worldX, dy = worldInY - worldY;
    localX = (dx * d - dy * b) * inverse;
    localY = (dy * a - dx * c) * inverse;
}

}  // namespace engine
