/*
 * Feeds the property list reader both fixture files and short bodies wrapped in a full plist
 * document. Reading works on two levels: parse reports failure with a reason and hands back a none
 * value, while load turns a missing or broken file into an empty dictionary and one trace line.
 * Lookups on the result are forgiving too: an absent key or an index past the end gives a none
 * value, and an unfit value gives the caller's default.
 */
#include "engine/plist/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>";
}

// A failure is recorded with EXPECT because the fatal ASSERT macros only work in functions
// returning void.
PlistValue parseOk(const std::string& body) {
    PlistValue value;
    std::string error;
    EXPECT_TRUE(PropertyList::parse(wrap(body), value, error)) << error;
    return value;
}
}  // namespace

TEST(PropertyList, ReadsEveryValueKind) {
    FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack");
    PlistValue root = PropertyList::load("demo.plist");
    ASSERT_TRUE(root.isDict());
    EXPECT_EQ(root["name"].asString(), "demo & test");
    EXPECT_EQ(root["count"].asInteger(), -3);
    EXPECT_DOUBLE_EQ(root["ratio"].asReal(), 0.5);
    EXPECT_TRUE(root["enabled"].asBool());
    // The default is the opposite of the stored value, so false can only come from the file.
    EXPECT_FALSE(root["hidden"].asBool(true));
    EXPECT_EQ(std::string(root["blob"].asData().begin(), root["blob"].asData().end()), "Hello");
    // Seconds since 1970 in UTC; the same date asked for as a string comes back in its ISO form.
    EXPECT_EQ(root["created"].asDate(), 1704164645);
    EXPECT_EQ(root["created"].asString(), "2024-01-02T03:04:05Z");
    const PlistValue& list = root["list"];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asString(), "a");
    EXPECT_EQ(list[1].asInt(), 2);
    EXPECT_TRUE(list[2].isDict());
    EXPECT_EQ(list[2].size(), 0u);
    EXPECT_TRUE(list[7].isNone());
    EXPECT_TRUE(root["absent"].isNone());
    EXPECT_EQ(root["absent"].asReal(4.5), 4.5);
}

TEST(PropertyList, NumbersAreReadFromAnyNumericKind) {
    PlistValue root = parseOk(
        "<dict><key>a</key><string>12.5</string><key>b</key><real>3.9</real>"
        "<key>c</key><integer>+7</integer><key>d</key><string>abc</string>"
        "<key>e</key><real>-infinity</real><key>f</key><real>nan</real><key>g</key><real>1E3</real></dict>");
    EXPECT_FLOAT_EQ(root["a"].asFloat(), 12.5f);
    // The fraction is dropped, not rounded: 3.9 gives 3.
    EXPECT_EQ(root["b"].asInteger(), 3);
    EXPECT_EQ(root["c"].asReal(), 7.0);
    EXPECT_EQ(root["d"].asReal(-1), -1);
    EXPECT_TRUE(std::isinf(root["e"].asReal()) && root["e"].asReal() < 0);
    EXPECT_TRUE(std::isnan(root["f"].asReal()));
    EXPECT_EQ(root["g"].asInt(), 1000);
}

TEST(PropertyList, KeepsStringWhitespaceAndSkipsUnknownElements) {
    PlistValue root = parseOk(
        "<dict><key>s</key><string>  two  words </string><key>empty</key><string/>"
        "<key>odd</key><uid>3</uid><key>after</key><integer>1</integer></dict>");
    EXPECT_EQ(root["s"].asString(), "  two  words ");
    EXPECT_TRUE(root["empty"].isString());
    // The unknown element goes together with its key, so the pair after it still lines up.
    EXPECT_FALSE(root.has("odd"));
    EXPECT_EQ(root["after"].asInt(), 1);
}

TEST(PropertyList, DatesWithSmallerUnitsLeftOff) {
    PlistValue root = parseOk("<array><date>1970-01-02</date><date>2000-03-01T12Z</date></array>");
    EXPECT_EQ(root[0].asDate(), 86400);
    // This is 11017 days and 12 hours after 1970-01-01, counted past the leap day of 2000: 11017 *
    // 86400 + 43200.
    EXPECT_EQ(root[1].asDate(), 951912000);
}

TEST(PropertyList, BrokenInputsAreRejectedWithAReason) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Well-formed and properly closed, so only a limit on depth can turn it down.
    std::string deep;
    for (int i = 0; i < 400; ++i)
        deep += "<array>";
    for (int i = 0; i < 400; ++i)
        deep += "</array>";
    // The integer of twenty nines passes 2^63 - 1, about 9.22e18, the $ lies outside the base64
    // alphabet and the date names a thirteenth month.
    const Case cases[] = {
        {"not xml", "<plist><dict>"},
        {"binary", "bplist00\x01\x02"},
        {"ascii", "{ a = b; }"},
        {"no plist root", "<?xml version=\"1.0\"?><dict/>"},
        {"empty plist", wrap("")},
        {"key without value", wrap("<dict><key>a</key></dict>")},
        {"two keys", wrap("<dict><key>a</key><key>b</key><true/></dict>")},
        {"value without key", wrap("<dict><string>x</string></dict>")},
        {"bad integer", wrap("<integer>12x</integer>")},
        {"integer overflow", wrap("<integer>99999999999999999999</integer>")},
        {"bad real", wrap("<real>fast</real>")},
        {"bad base64", wrap("<data>SGV$sbG8=</data>")},
        {"bad date", wrap("<date>2024-13-01T00:00:00Z</date>")},
        {"too deep", wrap(deep)},
    };
    for (const Case& c : cases) {
        // Starts as a dictionary, so the none value at the end shows that a failed parse clears
        // what was there.
        PlistValue value = PlistValue::makeDict();
        std::string error;
        EXPECT_FALSE(PropertyList::parse(c.text, value, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_TRUE(value.isNone()) << c.what;
    }
}

TEST(PropertyList, MissingOrBrokenFileGivesOneMissingLineAndAnEmptyDict) {
    FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack");
    for (const char* name : {"nothing_here.plist", "broken.plist"}) {
        // A fresh capture for each name keeps the two reports apart.
        TraceCapture trace;
        PlistValue root = PropertyList::load(name);
        EXPECT_TRUE(root.isDict());
        EXPECT_EQ(root.size(), 0u);
        EXPECT_EQ(trace.untimed(), std::vector<std::string>{std::string("missing ") + name});
    }
}
