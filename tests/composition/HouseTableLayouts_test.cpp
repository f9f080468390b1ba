// The house layouts keep their play areas clear: of the menu button and the title strip, of the
// dwarfs after the clothes shelf has gone, and in the popups of their own parts. Each case runs the
// real house on a window of each shape the game is played on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameBGLayer.h"
#include "app/HouseActivity.h"
#include "app/MenuLayer.h"
#include "app/UI_alert.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Slot.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "games/casual/TanGramScene.h"
#include "games/casual/UI_airen.h"
#include "games/physics/MapScene.h"
#include "mediators/UI_List.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

struct Window {
    float width;
    float height;
};
constexpr int kTagResultButton = 2000;
const Window kWindows[] = {{1024, 768}, {1920, 1080}, {2048, 1536}};

std::string nameOf(const Window& w) {
    return std::to_string(static_cast<int>(w.width)) + "x" + std::to_string(static_cast<int>(w.height));
}

// Touching edges count as clear: only a shared area is in the way.
bool overlaps(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") - (" +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}

// A rectangle of a node's own space, as a box in the world.
Rect worldBox(const engine::Node* node, const Rect& local) {
    const Vec2 corners[] = {local.origin, Vec2(local.getMaxX(), local.getMinY()),
                            Vec2(local.getMinX(), local.getMaxY()), Vec2(local.getMaxX(), local.getMaxY())};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vec2& corner : corners) {
        const Vec2 p = node->convertToWorldSpace(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The box of a skeleton slot's picture in the world; empty when it shows none.
Rect slotBox(const SpineNode* skeleton, const std::string& slotName) {
    for (const engine::Slot& slot : skeleton->getSkeleton().getSlots()) {
        auto* region = dynamic_cast<engine::RegionAttachment*>(slot.getAttachment());
        if (slot.getName() != slotName || !region) {
            continue;
        }
        float v[8];
        region->computeWorldVertices(slot.getBone(), v);
        const float minX = std::min({v[0], v[2], v[4], v[6]}), maxX = std::max({v[0], v[2], v[4], v[6]});
        const float minY = std::min({v[1], v[3], v[5], v[7]}), maxY = std::max({v[1], v[3], v[5], v[7]});
        return worldBox(skeleton, Rect(minX, minY, maxX - minX, maxY - minY));
    }
    return Rect();
}

class LayoutClearanceTest : public testsupport::AppFixture {
protected:
    engine::Node* layoutRoot() const { return HouseActivity::runningMediator()->getReaderUINode(); }
    // The boxes nothing of a play area may lie under: the menu button and the house's title strip.
    std::vector<std::pair<std::string, Rect>> topBand() const {
        std::vector<std::pair<std::string, Rect>> boxes;
        boxes.emplace_back("the menu button", MenuLayer::XMenuSprite->getWorldBoundingBox());
        engine::Node* background = GameBGLayer::gameBGLayer->getChildByTag(GameBGLayer::kTagBackground);
        if (engine::Node* title = background ? background->getChildByName("title") : nullptr) {
            boxes.emplace_back("the title strip", title->getWorldBoundingBox());
        }
        return boxes;
    }
};

// The tangram's cells and play area, and every wall of the maze, at each window size.
TEST_F(LayoutClearanceTest, PlayAreasLieClearOfTheMenuButtonAndTheTitle) {
    for (const houseType house : {houseTangram, houseMaze}) {
        for (const Window& w : kWindows) {
            SCOPED_TRACE("house " + std::to_string(house) + " at " + nameOf(w));
            startAt(house, w.width, w.height);
            wait(4);
            std::vector<std::pair<std::string, Rect>> playArea;
            if (auto* tangram = dynamic_cast<TanGramScene*>(HouseActivity::runningMediator())) {
                for (size_t k = 0; k < tangram->getGridCells().size(); ++k) {
                    playArea.emplace_back("cell " + std::to_string(k),
                                          tangram->getGridCells()[k]->getWorldBoundingBox());
                }
                engine::Node* area = nullptr;
                for (engine::Node* child : layoutRoot()->getChildren()) {
                    auto* sprite = dynamic_cast<engine::Sprite*>(child);
                    if (sprite && sprite->getImageName() == "gamequyu.png") {
                        area = sprite;
                    }
                }
                ASSERT_NE(area, nullptr);
                playArea.emplace_back("the play area", area->getWorldBoundingBox());
            } else {
                auto* maze = dynamic_cast<MapScene*>(HouseActivity::runningMediator());
                ASSERT_NE(maze, nullptr);
                for (engine::Node* layer : maze->getTiledMap()->getChildren()) {
                    for (engine::Node* tile : layer->getChildren()) {
                        if (tile->getName() == "wall" || tile->getName() == "qiang") {
                            playArea.emplace_back(tile->getName(), tile->getWorldBoundingBox());
                        }
                    }
                }
                // The drawn hedges stand where the walls are.
                ASSERT_EQ(static_cast<int>(playArea.size()), maze->getWallCount());
            }
            for (const auto& [topName, top] : topBand()) {
                for (const auto& [name, box] : playArea) {
                    EXPECT_FALSE(overlaps(box, top))
                        << name << " " << describe(box) << " lies under " << topName << " " << describe(top);
                }
            }
        }
    }
}

// Before the last garment the shelf is on screen, clear of the menu button; after it, its move up
// leaves every dwarf uncovered.
TEST_F(LayoutClearanceTest, TheDwarfsShelfLeavesTheDwarfsAfterTheLastGarment) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(nameOf(w));
        startAt(houseDwarfs, w.width, w.height);
        passStoryCard();
        wait(10);
        auto* dwarfs = dynamic_cast<UI_airen*>(HouseActivity::runningMediator());
        ASSERT_NE(dwarfs, nullptr);
        ASSERT_NE(dwarfs->getList(), nullptr);
        engine::Node* shelf = dwarfs->getList()->getListRoot()->getChildByName("bottom");
        ASSERT_NE(shelf, nullptr);
        const Rect before = shelf->getWorldBoundingBox();
        const Rect screen(0, 0, w.width, w.height);
        EXPECT_TRUE(screen.containsPoint(before.origin) &&
                    screen.containsPoint(Vec2(before.getMaxX(), before.getMaxY())))
            << "the shelf before the move " << describe(before);
        EXPECT_FALSE(overlaps(before, MenuLayer::XMenuSprite->getWorldBoundingBox())) << describe(before);

        while (!dwarfs->getList()->getIconSprites().empty()) {
            dwarfs->removeListIndex(0);
            wait(0.3);
        }
        wait(1);
        const Rect after = shelf->getWorldBoundingBox();
        for (size_t i = 0; i < dwarfs->getDwarfs().size(); ++i) {
            SpineNode* dwarf = dwarfs->getDwarfs()[i];
            const Rect box = worldBox(dwarf, dwarf->getSkeleton().getBounds());
            EXPECT_FALSE(overlaps(after, box))
                << "dwarf " << i + 1 << " " << describe(box) << " under the shelf " << describe(after);
        }
    }
}

// The level lock: a padlock and the level's number, the OK centred below them; an unknown level
// shows the padlock alone.
TEST_F(LayoutClearanceTest, TheLevelLockShowsAPadlockAndTheLevelWithOkCentred) {
    struct Case {
        int level;
        const char* picture;  // null: no number shown
    };
    for (const Window& w : kWindows) {
        for (const Case& c : {Case{1, "alertlock_level1.png"}, Case{4, "alertlock_level4.png"},
                              Case{5, "alertlock_level5.png"}, Case{0, nullptr}, Case{9, nullptr}}) {
            SCOPED_TRACE(nameOf(w) + " level " + std::to_string(c.level));
            startAt(houseStreet, w.width, w.height);
            UI_alert* popup = UI_alert::createLevelLock(c.level);
            ASSERT_NE(popup, nullptr);
            host()->addChild(popup, 50);
            wait(1.5);
            engine::Node* dialog = popup->getAlertNode()->getChildByName("duihuakuang");
            ASSERT_NE(dialog, nullptr);
            auto* ok = dialog->getChildByName("ok_qiesongzi");
            auto* lock = dynamic_cast<engine::Sprite*>(dialog->getChildByName("suo_duihuakuang"));
            auto* level = dynamic_cast<engine::Sprite*>(dialog->getChildByName("dengji_duihuakuang"));
            ASSERT_TRUE(ok && lock && level);
            const Rect box = dialog->getWorldBoundingBox();
            const Rect okBox = ok->getWorldBoundingBox();
            EXPECT_NEAR(okBox.getMidX(), box.getMidX(), 1);
            EXPECT_TRUE(lock->isVisible());
            EXPECT_EQ(lock->getImageName(), "alertlock_padlock.png");
            EXPECT_FALSE(overlaps(lock->getWorldBoundingBox(), okBox));
            if (c.picture) {
                EXPECT_TRUE(level->isVisible());
                EXPECT_EQ(level->getImageName(), c.picture);
                EXPECT_FALSE(overlaps(level->getWorldBoundingBox(), okBox));
                EXPECT_FALSE(overlaps(level->getWorldBoundingBox(), lock->getWorldBoundingBox()));
            } else {
                EXPECT_FALSE(level->isVisible());
            }
        }
    }
}

TEST(LevelBadge, NamesItsLevel) {
    EXPECT_EQ(UI_alert::levelOfBadge("lv1_dressup.png"), 1);
    EXPECT_EQ(UI_alert::levelOfBadge("lv5_dressup.png"), 5);
    EXPECT_EQ(UI_alert::levelOfBadge("lv7_dressup.png"), 0);
    EXPECT_EQ(UI_alert::levelOfBadge("getfree.png"), 0);
    EXPECT_EQ(UI_alert::levelOfBadge(""), 0);
}

// The result panel's stars, at rest and at the height of their pop, stay off its words and its OK.
TEST_F(LayoutClearanceTest, TheResultPanelsStarsStayOffItsWords) {
    for (const int rating : {0, 1, 2}) {
        SCOPED_TRACE("rating " + std::to_string(rating));
        startAt(houseStreet);
        engine::Node* parent = engine::Node::create();
        host()->addChild(parent, 50);
        GameOther::show_result(parent, rating);
        SpineNode* panel = nullptr;
        for (engine::Node* child : parent->getChildren()) {
            panel = panel ? panel : dynamic_cast<SpineNode*>(child);
        }
        ASSERT_NE(panel, nullptr);
        engine::Node* ok = parent->getChildByTag(kTagResultButton);
        ASSERT_NE(ok, nullptr);
        int starsSeen = 0;
        // At the top of the stars' pop, at rest, and once the OK has come.
        for (const double step : {0.85, 0.65, 2.5}) {
            wait(step);
            const Rect words = slotBox(panel, "words");
            ASSERT_GT(words.size.width, 0);
            for (const char* star : {"star1", "star2", "star3"}) {
                const Rect box = slotBox(panel, star);
                if (box.size.width <= 0) {
                    continue;
                }
                ++starsSeen;
                EXPECT_FALSE(overlaps(box, words)) << star << " " << describe(box) << " on " << describe(words);
                EXPECT_FALSE(overlaps(box, ok->getWorldBoundingBox())) << star;
            }
        }
        EXPECT_GT(starsSeen, 0);
    }
}

}  // namespace
