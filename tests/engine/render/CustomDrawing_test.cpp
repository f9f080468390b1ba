// Custom draw commands with the position-and-texture shader, and automatic batching around them.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class CustomDrawRenderTest : public RenderFixture {};

// A node that draws through a custom command, as the slicing game's polygons and blade do.
class TexturedTriangles : public Node {
public:
    // A plain pointer that keeps no reference: the tests hold the texture in a RefPtr for as long
    // as the node is drawn.
    Texture2D* texture = nullptr;
    CustomDrawContext::Primitive primitive = CustomDrawContext::Primitive::TRIANGLES;
    // The vertex count is taken from positions, so texCoords must have at least as many entries.
    std::vector<Vec2> positions;
    std::vector<Vec2> texCoords;

    // The callback reads the node's fields when it runs, so the node and its vectors have to live
    // until then. Positions stay in the node's space, and the transform passed along with the
    // command places them in the window.
    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t) override {
        renderer->addCustomCommand(
            [this](CustomDrawContext& context) {
                context.drawTextured(texture, BlendFunc::ALPHA_PREMULTIPLIED, primitive, positions.data(),
                                     texCoords.data(), static_cast<uint32_t>(positions.size()));
            },
            transform);
    }
};

TexturedTriangles* tiledQuad(Texture2D* texture, float width, float height, float repeats) {
    auto* node = new TexturedTriangles();
    node->init();
    node->autorelease();
    node->texture = texture;
    // Two triangles; texture coordinates from the picture's top-left.
    node->positions = {Vec2(0, 0),      Vec2(width, 0), Vec2(0, height),
                       Vec2(0, height), Vec2(width, 0), Vec2(width, height)};
    // Texture rows count from the top while positions count from the bottom, so the lower corners
    // get v = repeats and the upper ones 0.
    node->texCoords = {Vec2(0, repeats), Vec2(repeats, repeats), Vec2(0, 0),
                       Vec2(0, 0),       Vec2(repeats, repeats), Vec2(repeats, 0)};
    return node;
}

// The colours of the 4 x 4 test picture, row 0 at the top: red and green above, blue and white
// below, each quadrant 2 x 2 texels.
Color4B quadrantColour(int column, int row) {
    if (row < 2)
        return column < 2 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
    return column < 2 ? Color4B(0, 0, 255, 255) : Color4B(255, 255, 255, 255);
}

TEST_F(CustomDrawRenderTest, DrawsTexturedTrianglesWithRepeatOrClampWrapping) {
    struct Case {
        Texture2D::Wrap wrap;
        const char* golden;
    };
    const Case cases[] = {{Texture2D::Wrap::REPEAT, "custom_repeat"}, {Texture2D::Wrap::CLAMP, nullptr}};
    for (const Case& c : cases) {
        // A new texture for each case, so the wrap mode set for one does not carry over to the
        // other.
        RefPtr<Texture2D> texture(rendertest::quadrantTexture());
        texture->setWrap(c.wrap);
        TexturedTriangles* node = tiledQuad(texture.get(), 48, 32, 2);
        node->setPosition(8, 8);
        scene->addChild(node);
        auto frame = drawFrame();
        int wrong = 0;
        for (int y = 8; y < 40; ++y) {
            for (int x = 8; x < 56; ++x) {
                // Finds the texture coordinate at the pixel's centre. At x = 40, u is 32.5 / 48 *
                // 2 = 1.35: repeating leaves 0.35, column 1 and red in the top row, while clamping
                // stays in the last column, which is green.
                float u = (x + 0.5f - 8) / 48 * 2, v = (40 - (y + 0.5f)) / 32 * 2;
                if (c.wrap == Texture2D::Wrap::REPEAT) {
                    u -= std::floor(u);
                    v -= std::floor(v);
                } else {
                    // Stops just short of 1 so that multiplying by 4 gives 3.996 and the index
                    // stays on the last texel, 3.
                    u = std::fmin(u, 0.999f);
                    v = std::fmin(v, 0.999f);
                }
                Color4B expected = quadrantColour(static_cast<int>(u * 4), static_cast<int>(v * 4));
                wrong += rendertest::near(at(*frame, x, y), expected) ? 0 : 1;
            }
        }
        // Up to 12 of the 48 x 32 = 1536 pixels may differ.
        EXPECT_LE(wrong, 12) << (c.wrap == Texture2D::Wrap::REPEAT ? "repeat" : "clamp");
        if (c.golden) {
            EXPECT_TRUE(rendertest::matchesGolden(*frame, c.golden));
        }
        node->removeFromParent();
    }
}

TEST_F(CustomDrawRenderTest, DrawsTriangleStripsInTheNodesSpace) {
    RefPtr<Texture2D> white(rendertest::makeTexture(2, 2, [](int, int) { return Color4B(255, 255, 255, 255); }));
    // The zero size does not matter, as both vertex lists are replaced below; the helper is used
    // for creating the node.
    TexturedTriangles* strip = tiledQuad(white.get(), 0, 0, 1);
    strip->primitive = CustomDrawContext::Primitive::TRIANGLE_STRIP;
    // Five vertices make three triangles: a 20 x 10 rectangle, then one that narrows to a point at
    // x = 40.
    strip->positions = {Vec2(0, 0), Vec2(0, 10), Vec2(20, 0), Vec2(20, 10), Vec2(40, 0)};
    strip->texCoords = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0)};
    strip->setPosition(10, 30);
    strip->setRotation(90);  // clockwise: the strip runs downwards from (10, 30)
    scene->addChild(strip);
    auto frame = drawFrame();
    // After the turn, node point (x, y) lands at window (10 + y, 30 - x). Pixel (15, 20) is thus
    // about (10, 5), inside the rectangle, and (12, 0) about (30, 2), inside the narrowing
    // triangle. Pixel (15, 35) would be white if the rotation were ignored.
    EXPECT_TRUE(rendertest::near(at(*frame, 15, 20), Color4B(255, 255, 255, 255))) << at(*frame, 15, 20);
    EXPECT_TRUE(rendertest::near(at(*frame, 12, 0), Color4B(255, 255, 255, 255))) << at(*frame, 12, 0);
    EXPECT_TRUE(rendertest::near(at(*frame, 30, 20), Color4B(0, 0, 0, 255))) << at(*frame, 30, 20);
    EXPECT_TRUE(rendertest::near(at(*frame, 15, 35), Color4B(0, 0, 0, 255))) << at(*frame, 15, 35);
}

// The remainders keep the sprites' centres within the 64 x 48 window however large i grows.
Sprite* spriteOf(Texture2D* texture, int i) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(static_cast<float>(i % 64), static_cast<float>(i % 48));
    return sprite;
}

TEST_F(CustomDrawRenderTest, BatchesSpritesOfOneTextureAndBreaksOnAChangeOfTexture) {
    RefPtr<Texture2D> a(rendertest::quadrantTexture());
    // The two textures have equal pixels but are separate objects, and batches must break on the
    // object, not the content.
    RefPtr<Texture2D> b(rendertest::quadrantTexture());
    struct Case {
        const char* what;
        std::function<Texture2D*(int)> textureOf;
        uint32_t minCalls, maxCalls;
    };
    // Alternating changes texture at each of the 2000 sprites, so no two can be joined, while
    // halves change once. A single texture may take a second call.
    const Case cases[] = {
        {"one texture", [&](int) { return a.get(); }, 1, 2},
        {"alternating", [&](int i) { return i % 2 ? b.get() : a.get(); }, 2000, 2000},
        {"halves", [&](int i) { return i < 1000 ? a.get() : b.get(); }, 2, 2},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        for (int i = 0; i < 2000; ++i)
            root->addChild(spriteOf(c.textureOf(i), i));
        scene->addChild(root);
        frames(1);
        const RenderStats& stats = renderer->getFrameStats();
        EXPECT_GE(stats.drawCalls, c.minCalls) << c.what;
        EXPECT_LE(stats.drawCalls, c.maxCalls) << c.what;
        // Four vertices for each of 2000 sprites, so no sprite was dropped to reach the low number
        // of calls.
        EXPECT_EQ(stats.vertices, 8000u) << c.what;
        root->removeFromParent();
    }
}

TEST_F(CustomDrawRenderTest, ACustomCommandFlushesTheBatchBeforeIt) {
    RefPtr<Texture2D> texture(rendertest::quadrantTexture());
    scene->addChild(spriteOf(texture.get(), 1));
    scene->addChild(tiledQuad(texture.get(), 10, 10, 1));
    // Shares its texture with the first sprite but cannot join that batch, since it would then be
    // drawn before the custom command instead of over it.
    scene->addChild(spriteOf(texture.get(), 2));
    frames(1);
    EXPECT_EQ(renderer->getFrameStats().drawCalls, 3u);
}

// White sprites and custom commands share one program; each draw must still use its own transform.
TEST_F(CustomDrawRenderTest, SpritesAroundACustomCommandKeepTheirOwnPlaces) {
    RefPtr<Texture2D> texture(rendertest::quadrantTexture());
    // Each call adds a 16 x 16 sprite to the scene at once, so the order of the calls is the
    // drawing order.
    auto sprite = [&](float x, float y) {
        Sprite* s = Sprite::createWithTexture(texture.get());
        s->setPosition(x, y);
        s->setScale(4);
        scene->addChild(s);
    };
    sprite(12, 12);
    TexturedTriangles* custom = tiledQuad(texture.get(), 10, 10, 1);
    custom->setPosition(25, 5);
    scene->addChild(custom);
    sprite(50, 30);
    auto frame = drawFrame();
    const Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255), black(0, 0, 0, 255);
    // The first sprite covers 4..20 both ways, and (8, 16) is in its upper left, the red quadrant.
    // The custom quad covers x 25..35 and y 5..15, with (27, 7) in its lower left, which is blue.
    // The last sprite covers x 42..58 and y 22..38, with (46, 34) again in the red.
    EXPECT_TRUE(rendertest::near(at(*frame, 8, 16), red)) << at(*frame, 8, 16);
    EXPECT_TRUE(rendertest::near(at(*frame, 27, 7), blue)) << at(*frame, 27, 7);
    EXPECT_TRUE(rendertest::near(at(*frame, 46, 34), red)) << at(*frame, 46, 34);
    EXPECT_TRUE(rendertest::near(at(*frame, 60, 44), black)) << at(*frame, 60, 44);
}

}  // namespace
