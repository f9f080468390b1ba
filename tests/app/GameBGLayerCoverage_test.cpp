// House backgrounds fill the window on phones and tablets: drawn off screen at 4:3, 16:9 and 2:1,
// no part of the window is left black. The archery and slicing backgrounds show their scenery.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameBGLayer.h"
#include "app/GameReaderManager.h"
#include "app/HouseTable.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;

struct Window {
    int width;
    int height;
};

constexpr Window kWindows[] = {{1024, 768}, {1920, 1080}, {2048, 1024}, {2048, 1536}};

// The bounding box of a node in world space, from its content size.
engine::Rect worldBox(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

class BackgroundCoverageTest : public testsupport::EngineFixture {
protected:
    static void SetUpTestSuite() {
        if (!context) {
            context = engine::OffscreenContext::create(&contextError);
        }
    }
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(context) << "no EGL surfaceless context: " << contextError;
        std::string error;
        renderer = engine::GLRenderer::create(context.get(), &error);
        ASSERT_TRUE(renderer) << error;
        director->setRenderer(renderer.get());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        renderer.reset();
    }
    GameBGLayer* build(houseType house, const Window& window) {
        director->setWinSize(engine::Size(static_cast<float>(window.width), static_cast<float>(window.height)));
        GameBGLayer* layer = GameBGLayer::create(house);
        scene->addChild(layer);
        return layer;
    }
    engine::Node* background(GameBGLayer* layer) { return layer->getChildByTag(GameBGLayer::kTagBackground); }

    // The first point of the window, scanned every 8 pixels and along all four edges, that the
    // drawing left pure black, as "x,y" from the top left; empty when there is none.
    std::string firstBlackPoint(const Window& window) {
        engine::Image image;
        std::string error;
        EXPECT_TRUE(engine::drawSnapshot(*renderer, scene, &image, &error)) << error;
        auto black = [&image](int x, int y) {
            const engine::Color4B c = image.getPixel(x, y);
            return c.r == 0 && c.g == 0 && c.b == 0;
        };
        const int lastX = window.width - 1;
        const int lastY = window.height - 1;
        for (int y = 0; y <= lastY; ++y) {
            const bool edgeRow = y == 0 || y == lastY;
            for (int x = 0; x <= lastX; ++x) {
                const bool sampled = edgeRow || x == 0 || x == lastX || (x % 8 == 0 && y % 8 == 0);
                if (sampled && black(x, y)) {
                    return std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        return "";
    }

    static std::unique_ptr<engine::OffscreenContext> context;
    static std::string contextError;
    std::unique_ptr<engine::GLRenderer> renderer;
};

std::unique_ptr<engine::OffscreenContext> BackgroundCoverageTest::context;
std::string BackgroundCoverageTest::contextError;

TEST_F(BackgroundCoverageTest, EveryHouseBackgroundFillsTheWindow) {
    int checked = 0;
    for (const HouseRecord& record : HouseTable::records()) {
        const LayoutFile* file = GameBGLayer::backgroundOf(record.number);
        if (!file || std::string(file->file) == "null.csb") {
            continue;  // the logo and the street draw their own
        }
        for (const Window& window : kWindows) {
            GameBGLayer* layer = build(record.number, window);
            EXPECT_EQ(firstBlackPoint(window), "") << file->file << " (house " << record.number << ") at "
                                                   << window.width << "x" << window.height << " leaves black";
            layer->removeFromParent();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 16 * 4);
}

// The archery: the prince's feet rest on the ground and the witch's place is in front of her castle.
TEST_F(BackgroundCoverageTest, ThePrinceStandsOnGroundBeforeTheWitchsCastle) {
    for (const Window& window : kWindows) {
        engine::Node* scenery = background(build(houseArchery, window));
        engine::Node* house = GameReaderManager::getNodeReaderFile("danvwu.csb", "center", 0);
        scene->addChild(house);
        engine::Node* body = house->getChildByName("wangzi")->getChildByName("shenti_danvwu");
        const engine::Rect prince = worldBox(body);
        const Vec2 underFeet(prince.getMidX(), prince.getMinY() - 4);
        const engine::Rect ground = worldBox(scenery->getChildByName("ground"));
        EXPECT_TRUE(ground.containsPoint(underFeet)) << window.width << "x" << window.height;
        const Vec2 witch = house->getChildByName("nvwu")->convertToWorldSpace(Vec2(0, 0));
        engine::Node* castle = scenery->getChildByName("castle");
        ASSERT_NE(castle, nullptr);
        EXPECT_TRUE(castle->isVisible());
        EXPECT_TRUE(worldBox(castle).containsPoint(witch)) << window.width << "x" << window.height;
        house->removeFromParent();
        scenery->getParent()->removeFromParent();
    }
}

// The slicing game's forest: trees on both sides of the window and a meadow along its bottom.
TEST_F(BackgroundCoverageTest, TheForestHasTreesOnBothSidesAndAMeadow) {
    for (const Window& window : kWindows) {
        engine::Node* forest = background(build(houseSlicing, window));
        int left = 0;
        int right = 0;
        for (engine::Node* tree : forest->getChildByName("trees")->getChildren()) {
            const engine::Rect box = worldBox(tree);
            left += box.getMinX() <= 0 && box.getMaxX() > 0 ? 1 : 0;
            right += box.getMinX() < window.width && box.getMaxX() >= window.width ? 1 : 0;
        }
        EXPECT_GE(left, 1) << window.width << "x" << window.height;
        EXPECT_GE(right, 1) << window.width << "x" << window.height;
        EXPECT_GE(forest->getChildByName("pines")->getChildrenCount(), 10u);
        const engine::Rect meadow = worldBox(forest->getChildByName("meadow"));
        EXPECT_LE(meadow.getMinX(), 0);
        EXPECT_GE(meadow.getMaxX(), window.width);
        EXPECT_LE(meadow.getMinY(), 0);
        forest->getParent()->removeFromParent();
    }
}

}  // namespace
