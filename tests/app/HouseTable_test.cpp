// The house table: every record is found by its number.
#include <gtest/gtest.h>

#include <string>

#include "app/HouseTable.h"

namespace {

TEST(HouseTableTest, EachRecordIsTheOneFoundByItsNumber) {
    for (const HouseRecord& house : HouseTable::records()) {
        EXPECT_EQ(HouseTable::find(house.number), &house) << house.name << ": a second row with the same number";
        EXPECT_EQ(std::string(house.name).rfind("house", 0), 0u) << house.number;
        EXPECT_NE(house.createMediator, nullptr) << house.name;
    }
}

}  // namespace
