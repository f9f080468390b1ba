// Sprites, colour layers, loading bars, opacity and blending, drawn on the GPU and read back.
#include <cmath>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

// Builds small scenes, draws them into a 64 x 48 frame and compares the pixels read back with
// colours worked out on the CPU or with golden images. Tests that loop over a table draw one frame
// per case and take the case's nodes out of the scene before the next, since a leftover node could
// show in later frames. Worked-out colours are compared with a small tolerance for rounding, but
// redrawing an unchanged scene must match byte for byte.
class SpriteRenderTest : public RenderFixture {};

const Color4B kBlack(0, 0, 0, 255);

// The quadrant picture's colour at a point of the sprite's own space, or black outside it.
Color4B expectedQuadrant(const Sprite* sprite, const Vec2& world) {
    // Taking the pixel back through the node's transform covers anchor, position, rotation and
    // scale at once, so only the flips are left to handle below.
    Vec2 local = sprite->convertToNodeSpace(world);
    if (local.x < 0 || local.y < 0 || local.x >= 4 || local.y >= 4)
        return kBlack;
    int column = static_cast<int>(std::floor(local.x));
    // Local y grows upwards while picture rows count from the top: local y 3.5 is row 0 and 0.5 is
    // row 3.
    int row = 3 - static_cast<int>(std::floor(local.y));
    // A flip mirrors the picture inside the node's box and does not show in the local point, so
    // the lookup is mirrored instead: column 0 reads column 3.
    if (sprite->isFlippedX())
        column = 3 - column;
    if (sprite->isFlippedY())
        row = 3 - row;
    if (row < 2)
        return column < 2 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
    return column < 2 ? Color4B(0, 0, 255, 255) : Color4B(255, 255, 255, 255);
}

TEST_F(SpriteRenderTest, PlacesThePictureByAnchorRotationScaleAndFlip) {
    struct Case {
        Vec2 anchor;
        Vec2 position;
        float rotation;
        float scaleX, scaleY;
        bool flipX, flipY;
    };
    // Positions end in .3 so that the edges of the unrotated and quarter-turned cases miss the
    // pixel centres, which end in .5. The negative scale mirrors through the transform, separately
    // from the flip flags.
    const Case cases[] = {
        {Vec2(0, 0), Vec2(10.3f, 8.3f), 0, 6, 6, false, false},
        {Vec2(0.5f, 0.5f), Vec2(32.3f, 24.3f), 90, 6, 4, false, false},
        {Vec2(1, 0), Vec2(50.3f, 5.3f), 30, 5, 5, true, false},
        {Vec2(0.5f, 0.5f), Vec2(30.3f, 22.3f), -45, -4, 6, false, true},
        {Vec2(0.25f, 0.75f), Vec2(20.3f, 30.3f), 200, 7, 3, true, true},
    };
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::createWithTexture(rendertest::quadrantTexture());
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(c.position);
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        scene->addChild(sprite);
        auto frame = drawFrame();
        // Mismatches are counted over all 3072 pixels, so a misplaced sprite, which gets whole
        // bands of texels wrong, exceeds the limit of 20 while a few stray edge pixels do not.
        int wrong = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                Color4B expected = expectedQuadrant(sprite, Vec2(x + 0.5f, y + 0.5f));
                wrong += rendertest::near(at(*frame, x, y), expected, 2) ? 0 : 1;
            }
        }
        // Pixel centres on a texel edge may go either way.
        EXPECT_LE(wrong, 20) << "rotation " << c.rotation << " scale " << c.scaleX << "," << c.scaleY;
        sprite->removeFromParent();
    }
}

TEST_F(SpriteRenderTest, MatchesTheGoldenSpriteScene) {
    Sprite* upright = Sprite::createWithTexture(rendertest::quadrantTexture());
    upright->setAnchorPoint(Vec2(0, 0));
    upright->setPosition(4, 4);
    upright->setScale(8);
    Sprite* turned = Sprite::createWithTexture(rendertest::quadrantTexture());
    turned->setPosition(46, 24);
    turned->setRotation(30);
    turned->setScale(6, 4);
    turned->setFlippedX(true);
    scene->addChild(upright);
    scene->addChild(turned);
    auto first = drawFrame();
    EXPECT_TRUE(rendertest::matchesGolden(*first, "sprites"));
    // Drawing the same scene again gives the same pixels.
    auto second = drawFrame();
    // Compares the raw bytes with no tolerance, so state left behind by the first frame would show
    // up here.
    EXPECT_EQ(first->data(), second->data());
}

TEST_F(SpriteRenderTest, CascadesOpacityThroughParents) {
    struct Case {
        uint8_t parentOpacity;
        bool parentCascades;
        uint8_t childOpacity;
        uint8_t grey;  // white drawn over black
    };
    // The opacities multiply: 128 x 128 / 255 is 64. With cascading off, the parent's 128 stays
    // with the parent and the child shows its full 255.
    const Case cases[] = {
        {255, true, 255, 255}, {128, true, 255, 128}, {128, true, 128, 64}, {128, false, 255, 255}, {0, true, 255, 0},
    };
    // The picture is plain white, so the pixel read at the sprite's centre gives its effective
    // opacity directly as a grey over black.
    RefPtr<Texture2D> white(rendertest::makeTexture(2, 2, [](int, int) { return Color4B(255, 255, 255, 255); }));
    for (const Case& c : cases) {
        Node* parent = Node::create();
        parent->setOpacity(c.parentOpacity);
        parent->setCascadeOpacityEnabled(c.parentCascades);
        Sprite* sprite = Sprite::createWithTexture(white.get());
        sprite->setPosition(32, 24);
        sprite->setScale(10);
        sprite->setOpacity(c.childOpacity);
        parent->addChild(sprite);
        scene->addChild(parent);
        auto frame = drawFrame();
        EXPECT_TRUE(rendertest::near(at(*frame, 32, 24), Color4B(c.grey, c.grey, c.grey, 255), 2))
            << int(c.parentOpacity) << "/" << int(c.childOpacity) << " gives " << at(*frame, 32, 24);
        parent->removeFromParent();
    }
}

// Sprites of one picture share a batch whatever their colours; the batch's shader must still give
// each sprite the picture times its own colour and opacity.
TEST_F(SpriteRenderTest, TintsEverySpriteOfOneBatchByItsOwnColourAndOpacity) {
    struct Look {
        Color3B tint;
        uint8_t opacity;
    };
    const Color3B kWhite(255, 255, 255);
    // The sets put faded and tinted sprites at different places in the batch, so a look taken from
    // the first or the last sprite for the whole batch would fail in at least one set.
    const std::vector<std::vector<Look>> batches = {
        {{kWhite, 255}, {kWhite, 255}, {kWhite, 255}},
        {{kWhite, 255}, {kWhite, 128}, {kWhite, 64}},
        {{kWhite, 128}, {Color3B(255, 0, 0), 255}, {kWhite, 255}},
        {{kWhite, 255}, {kWhite, 255}, {Color3B(0, 128, 255), 128}},
    };
    const Color4B texel(200, 100, 50, 255);
    RefPtr<Texture2D> picture(rendertest::makeTexture(2, 2, [texel](int, int) { return texel; }));
    for (size_t b = 0; b < batches.size(); ++b) {
        const std::vector<Look>& looks = batches[b];
        for (size_t i = 0; i < looks.size(); ++i) {
            Sprite* sprite = Sprite::createWithTexture(picture.get());
            // Each sprite is 12 wide and they stand 20 apart, so they do not overlap and each
            // centre shows one sprite alone over black.
            sprite->setPosition(10 + 20 * static_cast<float>(i), 24);
            sprite->setScale(6);
            sprite->setColor(looks[i].tint);
            sprite->setOpacity(looks[i].opacity);
            scene->addChild(sprite);
        }
        auto frame = drawFrame();
        // Without a single draw call the colours below would say nothing about sprites that share
        // a batch.
        EXPECT_EQ(renderer->getFrameStats().drawCalls, 1u) << "batch " << b;
        for (size_t i = 0; i < looks.size(); ++i) {
            const Look& look = looks[i];
            // Works in whole numbers and rounds down twice, losing less than 2 in total, which the
            // tolerance below allows for. Green of the last sprite in the last set is 100 x 128 /
            // 255 = 50, then 50 x 128 / 255 = 25.
            auto channel = [&](uint8_t t, uint8_t c) { return static_cast<uint8_t>(t * c / 255 * look.opacity / 255); };
            Color4B expected(channel(texel.r, look.tint.r), channel(texel.g, look.tint.g),
                             channel(texel.b, look.tint.b), 255);
            Color4B shown = at(*frame, 10 + 20 * static_cast<int>(i), 24);
            EXPECT_TRUE(rendertest::near(shown, expected, 2)) << "batch " << b << " sprite " << i << " shows " << shown;
        }
        // Sprites left here would show through the translucent ones of the next set, which stand
        // at the same places.
        scene->removeAllChildren();
    }
}

TEST_F(SpriteRenderTest, DrawsColourLayersBlendedOverWhatIsBelow) {
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    // Covers 16 to 48 by 12 to 36. Inside it red is 255 x 128 / 255 = 128 and the blue below keeps
    // 255 x 127 / 255 = 127; (49, 37) lies just past its far corner.
    LayerColor* half = LayerColor::create(Color4B(255, 0, 0, 128), 32, 24);
    half->setPosition(16, 12);
    scene->addChild(half);
    auto frame = drawFrame();
    EXPECT_TRUE(rendertest::near(at(*frame, 2, 2), Color4B(0, 0, 255, 255))) << at(*frame, 2, 2);
    EXPECT_TRUE(rendertest::near(at(*frame, 30, 20), Color4B(128, 0, 127, 255))) << at(*frame, 30, 20);
    EXPECT_TRUE(rendertest::near(at(*frame, 49, 37), Color4B(0, 0, 255, 255))) << at(*frame, 49, 37);
    EXPECT_TRUE(rendertest::matchesGolden(*frame, "colour_layers"));
}

TEST_F(SpriteRenderTest, BlendsByTheSpritesBlendFunction) {
    struct Case {
        const char* what;
        Color4B texel;
        bool premultiplied;
        BlendFunc blend;  // ZERO/ZERO keeps the sprite's own choice
        Color4B below;
        Color4B expected;
    };
    // A marker, not a blend to draw with: cases holding it skip setBlendFunc, so they check the
    // function the sprite has without being told.
    const BlendFunc own{BlendFunc::ZERO, BlendFunc::ZERO};
    // Half red over white keeps 127 of the white, and red comes to 128 + 127 = 255 whether the 128
    // is stored in the texel or made by multiplying 255 by alpha. In the last case red goes in
    // unscaled as 255 while blue falls to 127.
    const Case cases[] = {
        {"premultiplied half red over white", Color4B(128, 0, 0, 128), true, own, Color4B(255, 255, 255, 255),
         Color4B(255, 127, 127, 255)},
        {"straight half red over white", Color4B(255, 0, 0, 128), false, own, Color4B(255, 255, 255, 255),
         Color4B(255, 127, 127, 255)},
        {"additive red over blue", Color4B(255, 0, 0, 255), false, BlendFunc::ADDITIVE, Color4B(0, 0, 255, 255),
         Color4B(255, 0, 255, 255)},
        {"premultiplied forced on a straight picture", Color4B(255, 0, 0, 128), false, BlendFunc::ALPHA_PREMULTIPLIED,
         Color4B(0, 0, 255, 255), Color4B(255, 0, 127, 255)},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        // The colour below is added first so that it is drawn beneath the sprite; both hang on one
        // root, so a single removal clears the case.
        root->addChild(LayerColor::create(c.below));
        Color4B texel = c.texel;
        Sprite* sprite = Sprite::createWithTexture(rendertest::makeTexture(
            2, 2, [texel](int, int) { return texel; }, c.premultiplied));
        if (c.blend != own)
            sprite->setBlendFunc(c.blend);
        sprite->setPosition(32, 24);
        sprite->setScale(10);
        root->addChild(sprite);
        scene->addChild(root);
        auto frame = drawFrame();
        EXPECT_TRUE(rendertest::near(at(*frame, 32, 24), c.expected, 2)) << c.what << ": " << at(*frame, 32, 24);
        root->removeFromParent();
    }
}

TEST_F(SpriteRenderTest, ShowsTheLoadingBarUpToItsPercent) {
    LoadingBar* bar = LoadingBar::create("", 50);
    bar->setTexture(rendertest::makeTexture(4, 1, [](int, int) { return Color4B(0, 255, 0, 255); }));
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(8, 20);
    // Four texels at scale 10 make a full bar of 40 pixels, so 50 percent ends at 8 + 20 = 28,
    // between the last two pixels checked.
    bar->setScale(10, 8);
    scene->addChild(bar);
    auto frame = drawFrame();
    EXPECT_TRUE(rendertest::near(at(*frame, 10, 24), Color4B(0, 255, 0, 255))) << at(*frame, 10, 24);
    EXPECT_TRUE(rendertest::near(at(*frame, 27, 24), Color4B(0, 255, 0, 255))) << at(*frame, 27, 24);
    EXPECT_TRUE(rendertest::near(at(*frame, 29, 24), kBlack)) << at(*frame, 29, 24);
}

}  // namespace
