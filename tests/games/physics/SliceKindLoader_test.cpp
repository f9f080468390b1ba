// The kind loaders: a good body file makes a sensor body that collides with nothing until activated;
// a broken one makes no sprite and says why, and the game goes on.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "games/physics/PolygonSprite.h"
#include "games/physics/SliceKinds.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// Loads slice kinds into a Box2D world, first from the real asset pack and then from a temporary
// pack holding one deliberately broken body file. The asset root is shared state outside the
// fixture, so SetUp saves it, writeMud redirects it and TearDown puts it back. The captured log
// shows whether a failed load gave a reason.
class SliceKindsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        packRoot = engine::FileUtils::getInstance().getAssetRoot();
        // Fixes the expected position: the middle of the window is (512, 384), and at 32 points to
        // the metre that is the (16, 12) checked below.
        director->setWinSize(engine::Size(1024, 768));
    }
    void TearDown() override {
        engine::FileUtils::getInstance().setAssetRoot(packRoot);
        EngineFixture::TearDown();
    }
    // A body file for the mud with these vertex strings, in a pack of its own.
    void writeMud(const std::string& vertices) {
        // Opening the stream truncates the previous case's file, and the temporary closes at the
        // end of the statement, so the file is complete before the root moves to it.
        std::ofstream(dir.file("niba_qiesongzi.plist"))
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>bodies</key><dict>"
               "<key>niba_qiesongzi</key><dict><key>fixtures</key><array><dict><key>polygons</key><array><array>"
            << vertices << "</array></array></dict></array></dict></dict></dict></plist>";
        engine::FileUtils::getInstance().setAssetRoot(dir.path());
    }

    std::string packRoot;
    testsupport::TempDir dir;
    b2World world{b2Vec2(0, -10)};
    engine::TraceCapture trace;
};

TEST_F(SliceKindsTest, EveryKindOfThePackLoadsAsASensorCollidingWithNothingUntilActivated) {
    // The order must follow kSliceKinds, because the loop compares each sprite's type with the row
    // at the same index.
    PolygonSprite* kinds[] = {Niba::initWithWorld(&world, 1), Songguo1::initWithWorld(&world, 1),
                              Songguo2::initWithWorld(&world, 1), Songguo3::initWithWorld(&world, 1),
                              Naozhong::initWithWorld(&world, 1)};
    for (int i = 0; i < 5; ++i) {
        PolygonSprite* sprite = kinds[i];
        ASSERT_NE(sprite, nullptr) << i;
        EXPECT_EQ(sprite->type, kSliceKinds[static_cast<size_t>(i)].kind);
        b2Fixture* fixture = sprite->body->GetFixtureList();
        EXPECT_TRUE(fixture->IsSensor());
        // Box2D needs each fixture's mask to match the other's category, so zero in both rules out
        // every contact.
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 0);
        EXPECT_EQ(fixture->GetFilterData().maskBits, 0);
        EXPECT_FLOAT_EQ(fixture->GetDensity(), 5);
        EXPECT_FLOAT_EQ(sprite->body->GetPosition().x, 16);
        EXPECT_FLOAT_EQ(sprite->body->GetPosition().y, 12);
        // The body must lead back to its sprite, as code that starts from a Box2D body has only
        // this pointer to find it.
        EXPECT_EQ(reinterpret_cast<PolygonSprite*>(sprite->body->GetUserData().pointer), sprite);
        sprite->activateCollisions();
        EXPECT_EQ(fixture->GetFilterData().maskBits, 1);
        sprite->deactivateCollisions();
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 0);
        // Two fixtures sharing a non-zero group index would bypass the category and mask bits, so
        // it has to be 0 for the zero bits to decide.
        EXPECT_EQ(fixture->GetFilterData().groupIndex, 0);
    }
}

TEST_F(SliceKindsTest, ABrokenBodyFileMakesNoSpriteAndALogLine) {
    const struct {
        const char* what;
        const char* vertices;
    } cases[] = {
        {"two points", "<string>0,0</string><string>64,0</string>"},
        {"nine points",
         "<string>0,0</string><string>10,0</string><string>20,1</string><string>30,5</string><string>30,20</string>"
         "<string>20,30</string><string>10,30</string><string>0,20</string><string>1,10</string>"},
        {"an unreadable number", "<string>0,0</string><string>x,0</string><string>64,64</string>"},
        {"no comma", "<string>0,0</string><string>640</string><string>64,64</string>"},
        {"points on one line", "<string>0,0</string><string>32,32</string><string>64,64</string>"},
        {"one point three times", "<string>5,5</string><string>5,5</string><string>5,5</string>"},
    };
    for (const auto& c : cases) {
        // Without this, a line logged for an earlier case would satisfy the check for this one.
        trace.clear();
        writeMud(c.vertices);
        EXPECT_EQ(Niba::initWithWorld(&world, 1), nullptr) << c.what;
        bool said = false;
        for (const std::string& line : trace.texts("log")) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test.
            said = said || line.rfind("slicing: ", 0) == 0;
        }
        EXPECT_TRUE(said) << c.what;
    }
    // One world serves all the cases, so a body left behind by any failed load shows up here.
    EXPECT_EQ(world.GetBodyCount(), 0) << "nothing is left in the world";
}

}  // namespace
