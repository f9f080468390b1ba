#include "app/HousePreload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HouseTable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "support/AppFixture.h"

namespace {

class HousePreloadTest : public testsupport::AppFixture {
protected:
    size_t decodes() const { return engine::TextureCache::getInstance()->getDecodeCount(); }
};

}  // namespace

// From the street into a house: once it is built, its story card and the start of its activity
// decode no picture and read no figure, as the curtain read them ahead.
TEST_F(HousePreloadTest, AHouseReadAheadStartsItsActivityWithoutDecoding) {
    for (houseType house : {houseDressUp, houseDwarfs, houseSpa, houseKiss, houseTable, houseCorset, houseSlicing,
                            houseMaze, houseArchery, houseFindItems}) {
        startAt(houseStreetReturn);
        GameScene::setLoading(host(), house, 0.8f, false);
        wait(0.8 + 1.9);
        ASSERT_EQ(GameScene::_houseIndex, house);
        const size_t built = decodes();
        const size_t figures = engine::SkeletonDataCache::getInstance()->getCount();
        passStoryCard();
        wait(1);
        EXPECT_EQ(decodes(), built) << house;
        EXPECT_EQ(engine::SkeletonDataCache::getInstance()->getCount(), figures) << house;
        app.reset();
        director->reset();
    }
}

TEST_F(HousePreloadTest, TheItemsAreTheLayoutsTheAssetsTheBuildingsAndTheShell) {
    const std::vector<std::string> dressUp = HousePreload::itemsOf(HouseTable::recordOf(houseDressUp));
    for (const char* item : {"bg_dressup.csb", "dressup.csb", "juqingka.csb", "huanzhuang", "loading_1"}) {
        EXPECT_NE(std::find(dressUp.begin(), dressUp.end(), item), dressUp.end()) << item;
    }
    const std::vector<std::string> street = HousePreload::itemsOf(HouseTable::recordOf(houseStreet));
    for (const HouseRecord& row : HouseTable::records()) {
        if (row.hasBuilding()) {
            EXPECT_NE(std::find(street.begin(), street.end(), row.building.skeleton), street.end());
        }
    }
    EXPECT_EQ(std::find(dressUp.begin(), dressUp.end(), "jiejing_shu"), dressUp.end());
}

// A frame of the curtain spends about its budget: a large picture is decoded over several steps.
TEST_F(HousePreloadTest, StepsStopWithinTheirBudgetAndFinishReadsTheRest) {
    startAt(houseStreetReturn);
    HousePreload preload;
    preload.start(HouseTable::recordOf(houseMaze));
    const size_t before = decodes();
    int steps = 0;
    while (preload.step(0) && steps < 10000) {
        ++steps;
    }
    EXPECT_GT(steps, static_cast<int>(decodes() - before));  // more steps than pictures
    EXPECT_TRUE(engine::SkeletonDataCache::getInstance()->has("huijia_ditu2.json", "huijia_ditu2.atlas", 1));
    auto* cache = engine::TextureCache::getInstance();
    EXPECT_NE(cache->getTextureForKey(cache->fileToDecode("huijia_ditu3.png")), nullptr);
    preload.finish(HouseTable::recordOf(houseMaze));
    EXPECT_FALSE(engine::SkeletonDataCache::getInstance()->has("jiejing_shu.json", "jiejing_shu.atlas", 1));
}

// The effects a house names are read as the pictures they draw: made in play, they decode nothing.
TEST_F(HousePreloadTest, TheEffectsOfAHouseReadAheadDecodeNothingWhenMade) {
    startAt(houseStreetReturn);
    HousePreload preload;
    preload.finish(HouseTable::recordOf(houseDwarfs));
    const size_t before = decodes();
    for (const char* effect : {"airendress.plist", "fallingscrap.plist"}) {
        engine::ParticleSystem* made = engine::ParticleSystem::create(effect);
        ASSERT_NE(made->getTexture(), nullptr) << effect;
        EXPECT_EQ(decodes(), before) << effect;
    }
}
