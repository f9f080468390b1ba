// The record of every house the scene host can build, by house number.
#pragma once

#include "app/HouseRecord.h"

class HouseTable {
public:
    // The record of a house, or null for a value outside the table.
    static const HouseRecord* find(int house);
    // The record of a house; a value outside the table gets the empty record (no mediator, no layout,
    // a menu bar without next button, no ads, no story card).
    static const HouseRecord& recordOf(int house);

    // Every record, in table order, for a range-for.
    struct Records {
        const HouseRecord* first;
        const HouseRecord* last;
        const HouseRecord* begin() const { return first; }
        const HouseRecord* end() const { return last; }
    };
    static Records records();

    // The game's own records.
    static Records gameRecords();
    // Puts another set of records in the game's place (a test's own table) and returns the set in use
    // before; the records must outlive their use.
    static Records use(Records records);
};
