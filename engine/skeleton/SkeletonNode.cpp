/*
 * Ties a Skeleton and an AnimationState together as one scene node. The init overloads defined
 * here all end in initWith, which builds the two objects that the other methods use without
 * checking. Each update advances the state, applies it to the skeleton and recomputes the world
 * transforms; draw then builds a fresh draw list from those transforms and sends the renderer one
 * batch of triangles per item. Calls that may run listeners hold a reference to the node until
 * they finish.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/SkeletonDataCache.h"

#include <algorithm>

#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

namespace {

// The blend of a slot mode; premultiplied textures take their colour already multiplied by alpha.
BlendFunc blendOf(SlotBlend blend, bool premultiplied) {
    switch (blend) {
        case SlotBlend::ADDITIVE:
            // Both forms add the same light: red 1 at alpha 0.5 adds 0.5, multiplied either here
            // by SRC_ALPHA or beforehand in the colour.
            return {premultiplied ? BlendFunc::ONE : BlendFunc::SRC_ALPHA, BlendFunc::ONE};
        case SlotBlend::MULTIPLY:
            return {BlendFunc::DST_COLOR, BlendFunc::ONE_MINUS_SRC_ALPHA};
        case SlotBlend::SCREEN:
            return {BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_COLOR};
        default:
            return premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

// Adding 0.5 before the cast rounds to the nearest byte, so 0.5 gives 128. The clamp keeps tints
// outside 0 to 1 from overflowing the byte.
uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color4B vertexColorOf(const Color4F& color, bool premultiplied) {
    // Has to use the same flag as blendOf, or alpha is applied twice or not at all. White at alpha
    // 0.5 becomes 128,128,128,128 when premultiplied and 255,255,255,128 when not.
    float scale = premultiplied ? color.a : 1.0f;
    return Color4B(toByte(color.r * scale), toByte(color.g * scale), toByte(color.b * scale), toByte(color.a));
}

}  // namespace

SkeletonNode* SkeletonNode::createWithData(SkeletonData* data) { return createAutoreleased<SkeletonNode>(data); }

SkeletonNode* SkeletonNode::createWithFile(const std::string& skeletonFile, Atlas* atlas, float scale) {
    return createAutoreleased<SkeletonNode>(skeletonFile, atlas, scale);
}

SkeletonNode* SkeletonNode::createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return createAutoreleased<SkeletonNode>(skeletonFile, atlasFile, scale);
}

// Constructor and destructor are defined here because the header only forward-declares Vertex, and
// handling the _vertices member needs the complete type.
SkeletonNode::SkeletonNode() = default;
SkeletonNode::~SkeletonNode() = default;

// Even a node made without data gets its skeleton and state, so the accessors have something to
// dereference.
bool SkeletonNode::init() { return init(static_cast<SkeletonData*>(nullptr)); }

bool SkeletonNode::init(SkeletonData* data) {
    if (!Node::init()) {
        return false;
    }
    initWith(data);
    return true;
}

bool SkeletonNode::init(const std::string& skeletonFile, Atlas* atlas, float scale) {
    return init(SkeletonJson::readFile(skeletonFile, atlas, scale));
}

bool SkeletonNode::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    // Goes through the cache, so nodes of the same files and scale share data; the overload taking
    // an Atlas reads the file each time.
    return init(SkeletonDataCache::getInstance()->get(skeletonFile, atlasFile, scale));
}

void SkeletonNode::initWith(SkeletonData* data) {
    _skeleton = std::make_unique<Skeleton>(data);
    // Takes the data from the skeleton rather than from the parameter, which may be null. The
    // skeleton must therefore be built first.
    _state = std::make_unique<AnimationState>(&_skeleton->getData());
    // Gives the bones world transforms before the first update, so bounds and drawing already work
    // on a new node.
    _skeleton->updateWorldTransform();
    scheduleUpdate();
}

// Listeners run inside these calls and may remove this node from the scene; it stays alive until
// the call returns.
TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    RefPtr<SkeletonNode> keepAlive(this);
    return _state->setAnimation(track, name, loop);
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    RefPtr<SkeletonNode> keepAlive(this);
    return _state->addAnimation(track, name, loop, delay);
}

void SkeletonNode::clearTrack(int track) {
    RefPtr<SkeletonNode> keepAlive(this);
    _state->clearTrack(track);
}

void SkeletonNode::clearTracks() {
    RefPtr<SkeletonNode> keepAlive(this);
    _state->clearTracks();
}

bool SkeletonNode::setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration) {
    return _state->setMix(fromAnimation, toAnimation, duration);
}

Attachment* SkeletonNode::getAttachment(const std::string& slotName, const std::string& key) const {
    int index = _skeleton->findSlotIndex(slotName);
    // An unknown slot name gives index -1, which must not reach the skeleton's lookup.
    return index < 0 ? nullptr : _skeleton->getAttachment(index, key);
}

void SkeletonNode::setFlippedX(bool flipped) {
    _skeleton->setFlipX(flipped);
    _skeleton->updateWorldTransform();
}

void SkeletonNode::setFlippedY(bool flipped) {
    _skeleton->setFlipY(flipped);
    _skeleton->updateWorldTransform();
}

Rect SkeletonNode::getBoundingBox() const {
    Rect local = _skeleton->getBounds();
    // A box without size at the origin is taken to mean that nothing shows, and the node's own
    // origin is mapped into the parent's space instead. A box without size anywhere else is
    // transformed like any other.
    if (local.size.width <= 0 && local.size.height <= 0 && local.origin == Vec2()) {
        return Rect(getNodeToParentTransform().apply(Vec2()), Size());
    }
    return getNodeToParentTransform().apply(local);
}

bool SkeletonNode::getBoneWorldPosition(const std::string& boneName, Vec2& out) const {
    const Bone* bone = _skeleton->findBone(boneName);
    if (!bone) {
        return false;
    }
    // Bone positions are in skeleton space, which is this node's local space, so the node's own
    // transform is all that is needed.
    out = convertToWorldSpace(bone->getWorldPosition());
    return true;
}

bool SkeletonNode::slotContainsWorldPoint(const std::string& slotName, const Vec2& worldPoint) const {
    const Slot* slot = _skeleton->findSlot(slotName);
    if (!slot) {
        return false;
    }
    Vec2 local = convertToNodeSpace(worldPoint);
    return _skeleton->slotContainsPoint(*slot, local.x, local.y);
}

void SkeletonNode::update(float dt) {
    // A listener may remove the node while the state advances, yet the following lines still use
    // _state and _skeleton. The reference keeps both alive until the end.
    RefPtr<SkeletonNode> keepAlive(this);
    _state->update(dt);
    _state->apply(*_skeleton);
    // Comes last because world transforms are worked out from the pose just applied; done earlier,
    // drawing would show the previous pose.
    _skeleton->updateWorldTransform();
}

const SkeletonDrawList& SkeletonNode::getDrawList() {
    // Rebuilt on every call into the same member, so the returned reference shows new contents
    // after the next call or draw.
    _drawList.build(*_skeleton);
    return _drawList;
}

void SkeletonNode::draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (!renderer) {
        return;
    }
    Color4F tint(getDisplayedColor(), displayedOpacity / 255.0f);
    for (const SkeletonDrawItem& item : getDrawList().items()) {
        drawItem(renderer, transform, item, tint);
    }
}

void SkeletonNode::drawItem(Renderer* renderer, const AffineTransform& transform, const SkeletonDrawItem& item,
                            const Color4F& tint) {
    // An item without a texture counts as premultiplied. The flag drives both the vertex colour
    // and the blend function, so the two stay matched.
    bool premultiplied = !item.texture || item.texture->hasPremultipliedAlpha();
    Color4F color(item.color.r * tint.r, item.color.g * tint.g, item.color.b * tint.b, item.color.a * tint.a);
    Color4B vertexColor = vertexColorOf(color, premultiplied);
    // One scratch buffer serves all items: the next item overwrites these vertices, so the pointer
    // passed to the renderer describes this item only for the length of the call.
    _vertices.resize(item.vertexCount);
    // Taking the address of the first element is valid because build keeps only items with
    // indices, and those have at least one vertex.
    const float* positions = &_drawList.positions()[2 * static_cast<size_t>(item.vertexStart)];
    const float* uvs = &_drawList.uvs()[2 * static_cast<size_t>(item.vertexStart)];
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
        _vertices[i].position = Vec2(positions[2 * i], positions[2 * i + 1]);
        _vertices[i].color = vertexColor;
        _vertices[i].texCoord = Vec2(uvs[2 * i], uvs[2 * i + 1]);
    }
    Triangles triangles;
    triangles.vertices = _vertices.data();
    triangles.vertexCount = item.vertexCount;
    // No offset is added: the indices count from the item's first vertex, which is element 0 of
    // _vertices.
    triangles.indices = &_drawList.indices()[item.indexStart];
    triangles.indexCount = item.indexCount;
    renderer->drawTriangles(item.texture, blendOf(item.blend, premultiplied), triangles, transform);
}

}  // namespace engine
