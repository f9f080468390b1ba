/*
 * Checks how property list text becomes a ParticleConfig: which key fills which field, what absent
 * or odd values turn into, and which texts are refused. Longer inputs come from fixture files read
 * through the shared FileUtils, short ones are built in place by wrapping a few keys in a minimal
 * document. Both kinds go through ParticleConfigReader::readText, which returns success and fills
 * either the configuration or an error text. The tests are mostly tables, with the case's name
 * added to each failure message.
 */
#include "engine/particles/ParticleConfigReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace {

using namespace engine;

// Points the shared FileUtils at the fixture pack on each call and leaves it there, so callers
// need no set-up of their own. A failed read is recorded as a test failure, but the function still
// returns.
std::string fixtureText(const std::string& name) {
    std::string text;
    FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack");
    EXPECT_TRUE(FileUtils::getInstance().readText(name, text)) << name;
    return text;
}

ParticleConfig readFixture(const std::string& name) {
    ParticleConfig config;
    std::string error;
    // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one. After a failure the caller goes on with whatever the
    // configuration holds.
    EXPECT_TRUE(ParticleConfigReader::readText(fixtureText(name), config, error)) << error;
    return config;
}

// Supplies the document around the dict's content, so a test spells out just the keys it is about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

// The key is used for failure messages and is never looked up, which is why some entries carry a
// note such as "(a string)".
struct Field {
    const char* key;
    float actual;
    float expected;
};

TEST(ParticleConfigReaderTest, ReadsEveryKeyOfTheFile) {
    ParticleConfig c = readFixture("sparkle.plist");
    // The size entries marked as a string and an integer show that numbers are accepted in more
    // than one plist type. The last row is derived, not read: 200 particles over a life of 1 s
    // give a rate of 200 a second.
    const std::vector<Field> fields = {
        {"maxParticles", float(c.totalParticles), 200},
        {"duration", c.duration, -1},
        {"particleLifespan", c.life, 1},
        {"particleLifespanVariance", c.lifeVar, 0.25f},
        {"angle", c.angle, 90},
        {"angleVariance", c.angleVar, 12},
        {"speed", c.speed, 120},
        {"speedVariance", c.speedVar, 20},
        {"gravityx", c.gravity.x, 3},
        {"gravityy", c.gravity.y, -30},
        {"radialAcceleration", c.radialAccel, 4},
        {"radialAccelVariance", c.radialAccelVar, 5},
        {"tangentialAcceleration", c.tangentialAccel, 6},
        {"tangentialAccelVariance", c.tangentialAccelVar, 7},
        {"sourcePositionx", c.sourcePosition.x, 160},
        {"sourcePositiony", c.sourcePosition.y, 100},
        {"sourcePositionVariancex", c.posVar.x, 10},
        {"sourcePositionVariancey", c.posVar.y, 2},
        {"maxRadius", c.startRadius, 50},
        {"maxRadiusVariance", c.startRadiusVar, 8},
        {"minRadius", c.endRadius, 9},
        {"minRadiusVariance", c.endRadiusVar, 1.5f},
        {"rotatePerSecond", c.rotatePerSecond, 45},
        {"rotatePerSecondVariance", c.rotatePerSecondVar, 11},
        {"startParticleSize (a string)", c.startSize, 32},
        {"startParticleSizeVariance (an integer)", c.startSizeVar, 8},
        {"finishParticleSize", c.endSize, 8},
        {"finishParticleSizeVariance", c.endSizeVar, 2},
        {"startColorRed", c.startColor.r, 1},
        {"startColorGreen", c.startColor.g, 0.6f},
        {"startColorBlue", c.startColor.b, 0.1f},
        {"startColorAlpha", c.startColor.a, 0.9f},
        {"startColorVarianceRed", c.startColorVar.r, 0.01f},
        {"startColorVarianceGreen", c.startColorVar.g, 0.1f},
        {"startColorVarianceBlue", c.startColorVar.b, 0.02f},
        {"startColorVarianceAlpha", c.startColorVar.a, 0.03f},
        {"finishColorRed", c.endColor.r, 0.5f},
        {"finishColorGreen", c.endColor.g, 0.1f},
        {"finishColorBlue", c.endColor.b, 0.2f},
        {"finishColorAlpha", c.endColor.a, 0},
        {"finishColorVarianceRed", c.endColorVar.r, 0.04f},
        {"finishColorVarianceGreen", c.endColorVar.g, 0.05f},
        {"finishColorVarianceBlue", c.endColorVar.b, 0.06f},
        {"finishColorVarianceAlpha", c.endColorVar.a, 0.07f},
        {"rotationStart", c.startSpin, 15},
        {"rotationStartVariance", c.startSpinVar, 30},
        {"rotationEnd", c.endSpin, 90},
        {"rotationEndVariance", c.endSpinVar, 5},
        {"emission rate (particles over life)", c.emissionRate, 200},
    };
    for (const Field& f : fields)
        EXPECT_FLOAT_EQ(f.actual, f.expected) << f.key;
    EXPECT_EQ(c.configName, "sparkle");
    EXPECT_EQ(c.emitterMode, EmitterMode::GRAVITY);
    EXPECT_TRUE(c.rotationIsDir);
    EXPECT_EQ(c.blendFunc, BlendFunc::ADDITIVE);
    EXPECT_EQ(c.textureFileName, "strip.png");
    // The texture is given by file name here, so no embedded image data may turn up beside it.
    EXPECT_TRUE(c.textureImageData.empty());
    EXPECT_TRUE(c.yCoordFlipped);
    EXPECT_EQ(c.positionType, PositionType::GROUPED);
    EXPECT_TRUE(c.isEndless());
}

TEST(ParticleConfigReaderTest, AbsentOptionalKeysTakeTheirDefaults) {
    ParticleConfig c;
    std::string error;
    // Holds the two required keys and one colour part. 50 particles living 2 s give the rate of 25
    // a second checked below, and with no duration the emitter is endless.
    ASSERT_TRUE(ParticleConfigReader::readText(
        plist("<key>maxParticles</key><integer>50</integer><key>particleLifespan</key><real>2</real>"
              "<key>startColorRed</key><real>0.5</real>"),
        c, error))
        << error;
    EXPECT_EQ(c.totalParticles, 50);
    EXPECT_FLOAT_EQ(c.emissionRate, 25);
    EXPECT_TRUE(c.isEndless());
    EXPECT_EQ(c.emitterMode, EmitterMode::GRAVITY);
    EXPECT_EQ(c.positionType, PositionType::FREE);
    EXPECT_FALSE(c.yCoordFlipped);
    // An absent finish size is stored as a marker, not as a copy of the start size; the simulation
    // tests show that a particle then keeps the size it was born with.
    EXPECT_FLOAT_EQ(c.endSize, ParticleConfig::START_SIZE_EQUAL_TO_END_SIZE);
    // Without end colours a particle keeps its start colour.
    EXPECT_EQ(c.endColor, Color4F(0.5f, 1, 1, 1));
    EXPECT_EQ(c.blendFunc, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_FLOAT_EQ(c.endRadiusVar, 0);
}

// One input with the full set of results compared for it, so a case about one key also shows that
// the others kept their usual values.
struct OddValue {
    const char* name;
    std::string body;
    int totalParticles;
    float life;
    EmitterMode mode;
    PositionType positionType;
    BlendFunc blend;
};

TEST(ParticleConfigReaderTest, ClampsAndReplacesOddValues) {
    // The lifespan is required, so cases that are not about it add this to avoid being refused.
    const std::string life = "<key>particleLifespan</key><real>1</real>";
    // A count of 1e12 is cut to the maximum, while negative and nan counts become 0 and the string
    // "7.9" loses its fraction and gives 7. Unknown emitter and position types fall back to
    // GRAVITY and FREE. With an unknown blend source and destination 1 the result is ADDITIVE, not
    // the ALPHA_NON_PREMULTIPLIED of the cases without blend keys, so the given destination still
    // counts.
    const std::vector<OddValue> cases = {
        {"too many particles", "<key>maxParticles</key><real>1e12</real>" + life, ParticleConfig::MAX_TOTAL_PARTICLES,
         1, EmitterMode::GRAVITY, PositionType::FREE, BlendFunc::ALPHA_NON_PREMULTIPLIED},
        {"negative count and life",
         "<key>maxParticles</key><integer>-5</integer>"
         "<key>particleLifespan</key><real>-3</real>",
         0, 0, EmitterMode::GRAVITY, PositionType::FREE, BlendFunc::ALPHA_NON_PREMULTIPLIED},
        {"not a number", "<key>maxParticles</key><real>nan</real>" + life, 0, 1, EmitterMode::GRAVITY,
         PositionType::FREE, BlendFunc::ALPHA_NON_PREMULTIPLIED},
        {"radius mode and relative",
         "<key>maxParticles</key><string>7.9</string>" + life +
             "<key>emitterType</key><real>1</real>"
             "<key>positionType</key><integer>1</integer>",
         7, 1, EmitterMode::RADIUS, PositionType::RELATIVE, BlendFunc::ALPHA_NON_PREMULTIPLIED},
        {"unknown enums",
         "<key>maxParticles</key><integer>3</integer>" + life +
             "<key>emitterType</key><integer>9</integer>"
             "<key>positionType</key><integer>4</integer>"
             "<key>blendFuncSource</key><integer>12345</integer>"
             "<key>blendFuncDestination</key><integer>1</integer>",
         3, 1, EmitterMode::GRAVITY, PositionType::FREE, BlendFunc::ADDITIVE},
    };
    for (const OddValue& odd : cases) {
        ParticleConfig c;
        std::string error;
        // Odd values are repaired, not refused: reading must succeed even for a negative lifespan,
        // since the required key is there.
        ASSERT_TRUE(ParticleConfigReader::readText(plist(odd.body), c, error)) << odd.name << ": " << error;
        EXPECT_EQ(c.totalParticles, odd.totalParticles) << odd.name;
        EXPECT_FLOAT_EQ(c.life, odd.life) << odd.name;
        EXPECT_EQ(c.emitterMode, odd.mode) << odd.name;
        EXPECT_EQ(c.positionType, odd.positionType) << odd.name;
        EXPECT_EQ(c.blendFunc, odd.blend) << odd.name;
    }
}

TEST(ParticleConfigReaderTest, RefusesWhatIsNoParticleFile) {
    // The reason lists each missing required key, separated by commas, and a root of another type
    // is refused before any talk of keys.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {fixtureText("incomplete.plist"), "it lacks maxParticles, particleLifespan"},
        {plist("<key>maxParticles</key><integer>5</integer>"), "it lacks particleLifespan"},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>", "the root is not a dict"},
    };
    for (const auto& [text, reason] : cases) {
        ParticleConfig c;
        // A marker to detect partial writes: the second case does contain a count of 5, which must
        // not reach the configuration when the file is refused.
        c.totalParticles = 99;
        std::string error;
        EXPECT_FALSE(ParticleConfigReader::readText(text, c, error));
        EXPECT_EQ(error, reason);
        EXPECT_EQ(c.totalParticles, 99) << "a refused file leaves the configuration alone";
    }
    ParticleConfig c;
    std::string error;
    EXPECT_FALSE(ParticleConfigReader::readText(fixtureText("broken.plist"), c, error));
    // For text that is not well formed the test asks just for some explanation, without fixing its
    // wording.
    EXPECT_FALSE(error.empty());
}

}  // namespace
