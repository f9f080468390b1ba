// The street's buildings come from the house records: the game's order, and a house a test adds.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/GameMediator.h"
#include "app/HouseActivity.h"
#include "app/HouseTable.h"
#include "composition/HouseRow.h"
#include "engine/events/Event.h"
#include "state/SpineNode.h"
#include "street/StreetMediator.h"
#include "street/StreetTables.h"
#include "support/AppFixture.h"

namespace {

using engine::Vec2;

// Checks the tables the street is built from, then shows that a house known only by its record
// works from the tap to its own mediator. The first two tests read the street's functions
// directly, without an app. The last one puts a longer record list in use before the street is
// built, taps the added building and waits for the house to change. The list in use is shared
// state, so the fixture puts the earlier one back afterwards.
TEST(StreetTables, EveryBuildingHasItsOwnPlaceAndTheFirefliesTheirsAtTheEnd) {
    const std::vector<street::Building> buildings = street::buildings();
    ASSERT_EQ(buildings.size(), 11u);
    // A set drops repeats, so its size equals the number of buildings only when no two share an
    // order.
    std::set<int> orders;
    for (const street::Building& building : buildings) {
        orders.insert(building.look.order);
    }
    EXPECT_EQ(orders.size(), buildings.size()) << "two records claim one place on the street";
    EXPECT_EQ(buildings.front().house->number, houseDressUp) << "the castle comes first";
    for (size_t i = 8; i < buildings.size(); ++i) {
        EXPECT_TRUE(buildings[i].look.firefly) << i;
        EXPECT_EQ(buildings[i].opensHouse(), i == 8) << "only the first firefly leads somewhere (the spa)";
    }
}

TEST(StreetTables, AHouseWithoutAHeartStartSendsItsHeartsFromTheStreetOrigin) {
    for (int house : {static_cast<int>(houseTable), static_cast<int>(houseLogo), 99}) {
        const HeartStart start = street::heartStartFor(house);
        EXPECT_EQ(start.x, 0) << house;
        EXPECT_EQ(start.y, 0) << house;
    }
    const HeartStart dwarfs = street::heartStartFor(houseDwarfsAgain);
    EXPECT_EQ(dwarfs.x, 866);
    EXPECT_EQ(dwarfs.y, 366);
}

// A house only this test knows: a mediator of its own, a layout, and a building at the street's end.
class TestHouse : public GameMediator {
public:
    static GameMediator* create() { return engine::createAutoreleased<TestHouse>(); }
};

// Must differ from the numbers of the game's own records, or a lookup could find the wrong house.
constexpr houseType kTestHouse = static_cast<houseType>(40);

class TestHouseTable : public testsupport::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        const HouseTable::Records game = HouseTable::gameRecords();
        records.assign(game.begin(), game.end());
        records.push_back(houseRow::shellHouse(kTestHouse, "testHouse", TestHouse::create)
                              .layout("kiss.csb", LayoutAlign::bottom, ScaleRule::smallScale)
                              .building(11, "qianjingdonghua", "jiejing_xiangce"));
        // The table gets bare pointers into the vector, so `records` must not grow after this line
        // and has to live until the earlier table is back.
        before = HouseTable::use({records.data(), records.data() + records.size()});
    }
    void TearDown() override {
        // The app goes first, while the table it was built from is still in use.
        AppFixture::TearDown();
        HouseTable::use(before);
    }
    std::vector<HouseRecord> records;
    HouseTable::Records before{nullptr, nullptr};
};

TEST_F(TestHouseTable, TappingTheBuildingOfAHouseOnlyATestKnowsBuildsThatHouse) {
    startAt(houseStreetReturn);
    wait(0.5);
    auto* street = dynamic_cast<StreetMediator*>(HouseActivity::runningMediator());
    ASSERT_NE(street, nullptr);
    ASSERT_EQ(street->getBuildings().size(), 12u);
    // The game's buildings take indexes 0 to 10, so the added one with order 11 comes last.
    SpineNode* building = street->getBuildings()[11];
    ASSERT_NE(building->getParent(), nullptr) << "the building sits in its layout node";
    const engine::Rect bounds = building->getBoundingBox();
    tap(building->convertToWorldSpace(Vec2(bounds.size.width * 0.5f, bounds.size.height * 0.5f)));
    wait(3);
    EXPECT_EQ(GameScene::_houseIndex, kTestHouse);
    EXPECT_NE(dynamic_cast<TestHouse*>(HouseActivity::runningMediator()), nullptr);
    engine::Node* layout = host()->getChildByTag(GameScene::kTagLayoutRoot);
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->getChildren().empty()) << "the record's layout is read";
}

}  // namespace
