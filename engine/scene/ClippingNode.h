// A node whose children show only where its stencil node's pixels pass the alpha test.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;
    bool init() override;
    bool init(Node* stencil);
    const char* getKindName() const override { return "ClippingNode"; }

    // The stencil is owned (retained) by the clipping node and runs with it, but it is not one of
    // its children: it is drawn only into the stencil buffer.
    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil);
    // Stencil pixels pass where their alpha is above the threshold; 1 means every drawn pixel
    // of the stencil passes (no alpha test).
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold);
    // Inverted: children show where the stencil does not pass.
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    // Whether a world point would show the children, judged from the stencil's sprites and
    // their pictures; the same rule the renderer applies per pixel.
    bool isShownAt(const Vec2& worldPoint) const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    // The stencil is drawn into the renderer's clip marks, then the content against them. A hook,
    // when set, takes over (tests). Without a stencil a plain node shows nothing, an inverted one
    // everything.
    using VisitHook = void (*)(ClippingNode* node, Renderer* renderer, const AffineTransform& transform,
                               uint8_t displayedOpacity);
    static void setVisitHook(VisitHook hook);
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;
    // For the hook: draws the stencil tree, and the node with its children, under transform.
    void visitStencil(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity);
    using Node::visitContent;

private:
    void visitClipped(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity);
    bool stencilPasses(const Node* node, const Vec2& parentPoint) const;

    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

}  // namespace engine
