/*
 * Limits the drawing of a node's children to the pixels its stencil node marks, and answers the
 * same question for a single point. Drawing runs from visit to visitClipped, which brackets the
 * stencil pass and the content pass with the renderer's clip calls. isShownAt instead walks the
 * stencil tree and reads picture alpha on the CPU. The stencil is not in the child list, so each
 * life cycle call is forwarded to it by hand.
 */
#include "engine/scene/ClippingNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Shared by all clipping nodes; while it is null, visit takes the renderer path.
ClippingNode::VisitHook s_visitHook = nullptr;

// Alpha of the sprite's picture at a point of the sprite's own space; -1 outside it.
float spriteAlphaAt(const Sprite* sprite, const Vec2& local) {
    Size size = sprite->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) {
        return -1;
    }
    Texture2D* texture = sprite->getTexture();
    // Without readable pixels the sprite counts as opaque over its whole rectangle. The size test
    // also guards the divisions below.
    if (!texture || !texture->texelAt(0, 0) || size.width <= 0 || size.height <= 0) {
        return 1;
    }
    const Rect& rect = sprite->getTextureRect();
    float u = local.x / size.width;
    float v = 1.0f - local.y / size.height;  // pictures are stored from the top row
    if (sprite->isFlippedX())
        u = 1.0f - u;
    if (sprite->isFlippedY())
        v = 1.0f - v;
    int px = static_cast<int>(rect.origin.x + u * rect.size.width);
    int py = static_cast<int>(rect.origin.y + v * rect.size.height);
    // A point on the far edge gives u = 1, which in a 64 pixel wide picture shown whole means px =
    // 64; the clamp brings it back to 63.
    px = std::clamp(px, 0, texture->getPixelsWide() - 1);
    py = std::clamp(py, 0, texture->getPixelsHigh() - 1);
    return texture->texelAt(px, py)[3] / 255.0f;
}

}  // namespace

void ClippingNode::setVisitHook(VisitHook hook) { s_visitHook = hook; }

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

ClippingNode::~ClippingNode() {
    if (_stencil) {
        _stencil->release();
    }
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) {
        return false;
    }
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // Needed for more than speed: the old stencil is released before the new one is retained, so
    // setting the same node again could destroy it.
    if (stencil == _stencil) {
        return;
    }
    if (_stencil) {
        if (_stencil->isRunning()) {
            _stencil->onExitTransitionDidStart();
            _stencil->onExit();
        }
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil) {
        _stencil->retain();
        // A stencil set on a running node missed the calls made when the node entered, so it gets
        // both now.
        if (isRunning()) {
            _stencil->onEnter();
            _stencil->onEnterTransitionDidFinish();
        }
    }
}

void ClippingNode::setAlphaThreshold(float threshold) { _alphaThreshold = std::clamp(threshold, 0.0f, 1.0f); }

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil)
        _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil)
        _stencil->onEnterTransitionDidFinish();
}

// Leaving mirrors entering: the stencil goes before this node and its children.
void ClippingNode::onExitTransitionDidStart() {
    if (_stencil)
        _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    // The running test keeps a stencil that has already left from leaving twice.
    if (_stencil && _stencil->isRunning())
        _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil)
        _stencil->cleanup();
    Node::cleanup();
}

// parentPoint is in the space of node's parent; each level converts it once and hands the result
// to its children. An invisible node hides its whole subtree, and a node that is not a sprite
// counts only through its children.
bool ClippingNode::stencilPasses(const Node* node, const Vec2& parentPoint) const {
    if (!node->isVisible()) {
        return false;
    }
    Vec2 local = node->getParentToNodeTransform().apply(parentPoint);
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
        // Testing alpha > 0 rejects both clear pixels and the -1 for points outside. With a
        // threshold of 0.5, a stored 128 (0.502) passes and 127 (0.498) does not.
        float alpha = spriteAlphaAt(sprite, local);
        // A threshold of 1 keeps every drawn pixel; below it, alpha must exceed the threshold.
        if (alpha > 0 && (_alphaThreshold >= 1.0f || alpha > _alphaThreshold)) {
            return true;
        }
    }
    for (const Node* child : node->getChildren()) {
        if (stencilPasses(child, local)) {
            return true;
        }
    }
    return false;
}

bool ClippingNode::isShownAt(const Vec2& worldPoint) const {
    // The stencil is drawn in this node's space.
    bool passes = _stencil && stencilPasses(_stencil, convertToNodeSpace(worldPoint));
    // Without a stencil passes is false, so a plain node shows nothing and an inverted one
    // everything, as in visit.
    return passes != _inverted;
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!_visible) {
        return;
    }
    if (!_stencil) {
        if (_inverted)
            Node::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    // Worked out here because the stencil and the content must be drawn under the same transform
    // and opacity.
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    uint8_t opacity = displayedOpacityUnder(parentOpacity);
    if (s_visitHook) {
        s_visitHook(this, renderer, transform, opacity);
        return;
    }
    visitClipped(renderer, transform, opacity);
}

void ClippingNode::visitClipped(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    // If no clip can be started the content is drawn unclipped. endClip is paired only with a
    // beginClip that returned true.
    if (!renderer || !renderer->beginClip(_alphaThreshold, _inverted)) {
        visitContent(renderer, transform, displayedOpacity);
        return;
    }
    // The stencil's marks must be complete before beginClipContent, since the content is tested
    // against them.
    visitStencil(renderer, transform, displayedOpacity);
    renderer->beginClipContent();
    visitContent(renderer, transform, displayedOpacity);
    renderer->endClip();
}

void ClippingNode::visitStencil(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (_stencil) {
        _stencil->visit(renderer, transform, displayedOpacity);
    }
}

}  // namespace engine
