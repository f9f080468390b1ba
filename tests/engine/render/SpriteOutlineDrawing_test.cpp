// Sprites drawn as the outline of their texels give the same pixels as their whole quads: turned,
// scaled, flipped, rotated page regions, faded, tinted, additive, and as a clipping stencil.
#include <cmath>
#include <functional>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

// Draws its whole quad, as every sprite did before outlines.
class QuadSprite : public Sprite {
public:
    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) override {
        static const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
        Vertex quad[4];
        buildQuad(quad, displayedOpacity);
        Triangles triangles;
        triangles.vertices = quad;
        triangles.vertexCount = 4;
        triangles.indices = indices;
        triangles.indexCount = 6;
        renderer->drawTriangles(_texture, _blendFunc, triangles, transform);
    }
};

using MakeSprite = std::function<Sprite*(Texture2D*, const Rect&)>;

Sprite* outlineSprite(Texture2D* texture, const Rect& rect) { return Sprite::createWithTexture(texture, rect); }
Sprite* quadSprite(Texture2D* texture, const Rect& rect) { return createAutoreleased<QuadSprite>(texture, rect); }

Color4B discTexel(int x, int y, float cx, float cy, float radius, const Color4B& colour) {
    float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
    float alpha = std::clamp((radius - std::sqrt(dx * dx + dy * dy)) / 3.0f, 0.0f, 1.0f);
    return Color4B(colour.r, colour.g, colour.b, static_cast<uint8_t>(alpha * colour.a + 0.5f));
}

// A page of two regions of 32 x 32: a disc reaching the regions' shared edge, and a smaller one
// off centre. Premultiplied like the texture cache's pictures; bilinear.
Texture2D* pageTexture() {
    Texture2D* texture = rendertest::makeTexture(64, 32, [](int x, int y) {
        Color4B c = x < 32 ? discTexel(x, y, 17, 16, 15, Color4B(250, 120, 30, 255))
                           : discTexel(x, y, 44, 12, 9, Color4B(60, 230, 90, 255));
        return Color4B(static_cast<uint8_t>(c.r * c.a / 255), static_cast<uint8_t>(c.g * c.a / 255),
                       static_cast<uint8_t>(c.b * c.a / 255), c.a);
    });
    texture->setFilter(Texture2D::Filter::LINEAR);
    return texture;
}

// A straight-alpha disc whose transparent texels still carry colour.
Texture2D* straightTexture() {
    Texture2D* texture = rendertest::makeTexture(
        24, 24,
        [](int x, int y) {
            Color4B c = discTexel(x, y, 12, 12, 9, Color4B(255, 255, 0, 255));
            return c.a == 0 ? Color4B(0, 0, 255, 0) : c;
        },
        false);
    texture->setFilter(Texture2D::Filter::LINEAR);
    return texture;
}

void addSprites(Node* scene, const MakeSprite& make, Texture2D* page, Texture2D* straight) {
    scene->addChild(LayerColor::create(Color4B(40, 90, 160, 255), 96, 72));
    Sprite* turned = make(page, Rect(0, 0, 32, 32));
    turned->setPosition(24.3f, 30.6f);
    turned->setRotation(33);
    turned->setScale(1.4f, 1.1f);
    scene->addChild(turned);
    Sprite* flipped = make(page, Rect(32, 0, 32, 32));
    flipped->setPosition(60.2f, 40.1f);
    flipped->setScale(2.3f);
    flipped->setFlippedX(true);
    flipped->setOpacity(160);
    flipped->setColor(Color3B(255, 200, 120));
    scene->addChild(flipped);
    Sprite* rotatedRect = make(page, Rect(0, 0, 32, 32));
    rotatedRect->setTextureRect(Rect(0, 0, 32, 32), true, Size(32, 32));
    rotatedRect->setPosition(70.4f, 20.7f);
    rotatedRect->setRotation(-71);
    rotatedRect->setScale(0.8f);
    rotatedRect->setFlippedY(true);
    scene->addChild(rotatedRect);
    Sprite* additive = make(page, Rect(0, 0, 32, 32));
    additive->setBlendFunc(BlendFunc::ADDITIVE);
    additive->setPosition(40.5f, 52.5f);
    additive->setScale(0.6f);
    scene->addChild(additive);
    Sprite* straightDisc = make(straight, Rect(0, 0, 24, 24));
    straightDisc->setPosition(14.8f, 58.1f);
    straightDisc->setRotation(12);
    straightDisc->setScale(1.7f, 1.2f);
    scene->addChild(straightDisc);
    // A stencil marking every fragment of its sprite: the whole quad, transparent corners included.
    Sprite* stencil = make(page, Rect(32, 0, 32, 32));
    stencil->setScale(1.5f);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(1);
    clip->setPosition(78, 56);
    clip->addChild(LayerColor::create(Color4B(220, 30, 200, 255), 96, 72));
    scene->addChild(clip);
}

class SpriteOutlineDrawingTest : public RenderFixture {
protected:
    // The frame of the scene drawn with sprites made by make, and its vertex count.
    RefPtr<Image> drawWith(const MakeSprite& make, Texture2D* page, Texture2D* straight, uint32_t* vertices) {
        scene->removeAllChildren();
        addSprites(scene, make, page, straight);
        auto frame = drawFrame();
        *vertices = renderer->getFrameStats().vertices;
        return frame;
    }
};

TEST_F(SpriteOutlineDrawingTest, GivesTheQuadsPixelsExactly) {
    setWindow(96, 72);
    RefPtr<Texture2D> page(pageTexture());
    RefPtr<Texture2D> straight(straightTexture());
    uint32_t quadVertices = 0, outlineVertices = 0;
    auto quads = drawWith(quadSprite, page.get(), straight.get(), &quadVertices);
    auto outlines = drawWith(outlineSprite, page.get(), straight.get(), &outlineVertices);
    // The outlines were drawn: more corners than the quads.
    EXPECT_GT(outlineVertices, quadVertices);
    ASSERT_EQ(quads->data().size(), outlines->data().size());
    int differing = 0;
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 96; ++x) {
            if (at(*quads, x, y) != at(*outlines, x, y)) {
                ++differing;
                ADD_FAILURE_AT(__FILE__, __LINE__)
                    << "at " << x << "," << y << " quad " << at(*quads, x, y) << " outline " << at(*outlines, x, y);
            }
            if (differing > 10) {
                return;
            }
        }
    }
}

}  // namespace
