// The house table: every record is found by its number, and every next button leads to a house of the table.
#include <gtest/gtest.h>

#include <string>

#include "app/HouseTable.h"
#include "composition/HouseRow.h"

namespace {

using Next = NextButton::Action;

bool leadsSomewhere(const HouseRecord& house) {
    return house.nextButton && (house.next.action == Next::leadTo || house.next.action == Next::leadToWhenDone);
}

TEST(HouseTableTest, EachRecordIsTheOneFoundByItsNumber) {
    for (const HouseRecord& house : HouseTable::records()) {
        EXPECT_EQ(HouseTable::find(house.number), &house) << house.name << ": a second row with the same number";
        EXPECT_EQ(std::string(house.name).rfind("house", 0), 0u) << house.number;
        EXPECT_NE(house.createMediator, nullptr) << house.name;
    }
}

TEST(HouseTableTest, EveryNextButtonThatLeadsNamesAHouseOfTheTable) {
    for (const HouseRecord& house : HouseTable::records()) {
        if (leadsSomewhere(house)) {
            EXPECT_NE(HouseTable::find(house.next.change.to), nullptr) << house.name;
        }
    }
}

// A row that names no house leads, like the plain next button, to the return street.
TEST(HouseTableTest, ALeadingNextButtonWithoutAHouseGoesToTheReturnStreet) {
    const HouseRecord plain = houseRow::shellHouse(houseMaze, "houseMaze", nullptr).nextButton();
    const HouseRecord leading = houseRow::shellHouse(houseMaze, "houseMaze", nullptr).nextButton(Next::leadTo);
    EXPECT_EQ(plain.next.change.to, houseStreetReturn);
    EXPECT_EQ(leading.next.change.to, houseStreetReturn);
    EXPECT_EQ(leading.next.change.delay, plain.next.change.delay);
    EXPECT_NE(HouseTable::find(leading.next.change.to), nullptr);
}

}  // namespace
