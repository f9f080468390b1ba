// One value type, two ways of reading a text: the settings store takes a text as a number only when
// it is written plainly; a property list's string reads as a number whenever strtod would.
#include "engine/base/ScalarValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/plist/PlistValue.h"

using namespace engine;

namespace {

struct TextCase {
    const char* text;
    ScalarValue::Type setting;  // what the settings store makes of the text
    double plistReal;           // PlistValue::makeString(text).asReal(-1)
};

const TextCase kTexts[] = {
    {"12", ScalarValue::Type::INTEGER, 12},
    {"-3", ScalarValue::Type::INTEGER, -3},
    {"2.5", ScalarValue::Type::REAL, 2.5},
    {"true", ScalarValue::Type::BOOLEAN, -1},
    {" 12", ScalarValue::Type::TEXT, 12},                     // leading space: only the property list reads it
    {"12 ", ScalarValue::Type::TEXT, -1},                     // trailing space: neither
    {"1e999", ScalarValue::Type::TEXT, HUGE_VAL},             // beyond a double: not a setting
    {"99999999999999999999", ScalarValue::Type::REAL, 1e20},  // too long a whole number: a decimal
    {"", ScalarValue::Type::TEXT, -1},
    {"abc", ScalarValue::Type::TEXT, -1},
};

TEST(ScalarValue, TextsReadAsTheSettingsStoreAndThePropertyListsReadThem) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        ScalarValue value = ScalarValue::fromText(c.text);
        EXPECT_EQ(value.type, c.setting);
        EXPECT_EQ(PlistValue::makeString(c.text).asReal(-1), c.plistReal);
    }
}

TEST(ScalarValue, SettingsReadingsRefuseWhatCannotStandForTheType) {
    int whole = 0;
    double real = 0;
    bool flag = false;
    std::string text;
    EXPECT_FALSE(ScalarValue::ofText("12").readInteger(whole));  // texts are never numbers
    EXPECT_TRUE(ScalarValue::ofReal(2.9).readInteger(whole));
    EXPECT_EQ(whole, 2);
    EXPECT_FALSE(ScalarValue::ofReal(1e12).readInteger(whole));
    EXPECT_TRUE(ScalarValue::ofInteger(4).readReal(real));
    EXPECT_EQ(real, 4.0);
    EXPECT_FALSE(ScalarValue::ofReal(1).readBool(flag));
    EXPECT_FALSE(ScalarValue::ofBool(true).readText(text));
    EXPECT_EQ(ScalarValue::ofReal(0.1234).toText(), "0.123");
}

}  // namespace
