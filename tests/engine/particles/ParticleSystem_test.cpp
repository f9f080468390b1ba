/*
 * Runs particle systems on the fixture's scene, one frame of 1/60 s at a time, and compares
 * particle counts, quads and trace lines with numbers worked out by hand. Effects come either from
 * plist files in the test pack or from a small config that gives one birth a frame. A system has
 * to be in the running scene before frames move it on, so most tests create it, add it, run frames
 * and then look. The texture cache, the asset root and the random generator are shared, and are
 * set afresh before each test.
 */
#include "engine/particles/ParticleSystem.h"

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class ParticleSystemTest : public testsupport::EngineFixture {
protected:
    // The base fixture goes first, then the shared state is set on top of it: the root points at
    // the test pack, the cache is emptied so that pictures are really loaded, and a fixed seed
    // makes random variance repeat from run to run.
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::getInstance().setAssetRoot(TULA_TEST_FIXTURES "/pack");
        TextureCache::getInstance()->removeAllTextures();
        Random::getInstance().seed(11);
    }
    void TearDown() override {
        TextureCache::getInstance()->removeAllTextures();
        EngineFixture::TearDown();
    }

    // A still particle every frame, one at most, living 10 s, of size 10.
    static ParticleConfig still() {
        ParticleConfig c;
        c.totalParticles = 1;
        c.life = 10;
        // 60 births a second at 60 frames a second is one birth a frame. With the cap of one, a
        // second particle has no room while the first lives; tests that want one more each frame
        // raise totalParticles.
        c.emissionRate = 60;
        c.startSize = 10;
        return c;
    }
    // Positions in the quads are in the system's own space, so a test that wants world places
    // converts them with convertToWorldSpace.
    static std::vector<ParticleQuad> quadsOf(const ParticleSystem* system) {
        std::vector<ParticleQuad> quads;
        system->getQuads(quads);
        return quads;
    }
};

TEST_F(ParticleSystemTest, AFileGivesARunningEffectWithItsPicture) {
    TraceCapture trace;
    ParticleSystem* system = ParticleSystem::create("sparkle.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getFileName(), "sparkle.plist");
    EXPECT_EQ(system->getTotalParticles(), 200);
    EXPECT_FLOAT_EQ(system->getStartSize(), 32);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getName(), "strip.png");
    EXPECT_FALSE(system->getTexture()->isStandIn());
    EXPECT_EQ(system->getTextureRect().size, Size(4, 2));
    EXPECT_TRUE(system->isActive());
    scene->addChild(system);
    frames(30);  // 200 a second
    // 30 frames are half a second, and 200 a second gives 100 births. That is below the cap of
    // 200, and a particle that had already died would lower the count.
    EXPECT_EQ(system->getParticleCount(), 100u);
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(ParticleSystemTest, SimulatesOnTheGameClockOnlyWhileRunning) {
    ParticleSystem* system = ParticleSystem::createWithConfig(still());
    // For part of this test the system has no parent to own it, so the test holds a reference
    // itself and gives it up once the scene owns the system again.
    system->retain();
    frames(10);
    EXPECT_EQ(system->getParticleCount(), 0u);
    scene->addChild(system);
    frames(3);
    EXPECT_EQ(system->getParticleCount(), 1u);
    system->removeFromParent();
    // The reset drops the particle born while in the scene, so the zero counted next shows that no
    // new one was born outside it.
    system->resetSystem();
    frames(3);
    EXPECT_EQ(system->getParticleCount(), 0u);
    scene->addChild(system);
    system->release();
    frames(1);
    EXPECT_EQ(system->getParticleCount(), 1u) << "updates again after removal with cleanup";
}

TEST_F(ParticleSystemTest, StopKeepsTheLiveParticlesAndResetDropsThem) {
    ParticleConfig c = still();
    // With the cap out of the way each frame adds a particle, so the count tells how many frames
    // emitted.
    c.totalParticles = 100;
    ParticleSystem* system = ParticleSystem::createWithConfig(c);
    scene->addChild(system);
    frames(10);
    ASSERT_EQ(system->getParticleCount(), 10u);
    system->stopSystem();
    frames(5);
    EXPECT_FALSE(system->isActive());
    // Had the stop not worked, the five extra frames would have made this 15.
    EXPECT_EQ(system->getParticleCount(), 10u);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0u);
    frames(1);
    EXPECT_EQ(system->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, AutoRemoveTakesAFinishedSystemFromItsParent) {
    ParticleConfig c = still();
    // Life is 30 frames and emission lasts 15. The last particle is born in frame 15 and dies in
    // frame 45, so the system is still in the scene after 15 + 29 = 44 frames and leaves it in the
    // next.
    c.life = 0.5f;
    c.duration = 0.25f;
    c.totalParticles = 100;
    ParticleSystem* system = ParticleSystem::createWithConfig(c);
    system->setAutoRemoveOnFinish(true);
    // Removal takes away the scene's reference. Without this one the system could be destroyed
    // before getParent() is asked.
    system->retain();
    scene->addChild(system);
    frames(15);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 15u);
    frames(29);
    EXPECT_EQ(system->getParent(), scene) << "alive until its last particle has died";
    frames(1);
    EXPECT_EQ(system->getParent(), nullptr);
    system->release();
}

TEST_F(ParticleSystemTest, AMissingBrokenOrIncompleteFileGivesOneLineAndAnEmptySystem) {
    for (const char* name : {"no_such_effect.plist", "broken.plist", "incomplete.plist", "demo.plist"}) {
        TraceCapture trace;
        ParticleSystem* system = ParticleSystem::create(name);
        ASSERT_NE(system, nullptr) << name;
        EXPECT_EQ(trace.untimed(), std::vector<std::string>{std::string("missing ") + name});
        EXPECT_FALSE(system->isActive()) << name;
        EXPECT_EQ(system->getTotalParticles(), 0) << name;
        EXPECT_EQ(system->getTexture(), nullptr) << name;
        scene->addChild(system);
        // These calls must leave an empty system empty: a reset does not start it, and it stays in
        // its parent.
        system->resetSystem();
        system->setStartSize(3);
        frames(5);
        EXPECT_EQ(system->getParticleCount(), 0u) << name;
        EXPECT_EQ(system->getParent(), scene) << name;
    }
}

// A house that makes the same broken effect at every tap says so once a run, not once a tap.
TEST_F(ParticleSystemTest, ABrokenFileIsReportedOncePerRun) {
    for (const char* name : {"broken.plist", "incomplete.plist"}) {
        TraceCapture trace;
        for (int load = 0; load < 3; ++load) {
            EXPECT_NE(ParticleSystem::create(name), nullptr);
        }
        EXPECT_EQ(trace.untimed(), std::vector<std::string>{std::string("missing ") + name});
        director->reset();  // a fresh app: a new run tells again
        // A new capture starts empty, so the line from the first run cannot satisfy the check on
        // the second.
        TraceCapture again;
        ParticleSystem::create(name);
        EXPECT_EQ(again.untimed(), std::vector<std::string>{std::string("missing ") + name});
    }
}

TEST_F(ParticleSystemTest, FindsThePictureBesideTheFileThenInThePack) {
    TraceCapture trace;
    Texture2D* beside = ParticleSystem::create("particles/sub/nested.plist")->getTexture();
    ASSERT_NE(beside, nullptr);
    // A width of 3 tells this picture from strip.png, which is 4 wide.
    EXPECT_EQ(beside->getPixelsWide(), 3);
    EXPECT_FALSE(beside->isStandIn());
    // A folder the tool exported from is dropped when only the bare name is in the pack.
    Texture2D* bare = ParticleSystem::create("exported.plist")->getTexture();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getName(), "strip.png");
    // The same pointer means the cache holds the texture under its bare name, not under the
    // exported path.
    EXPECT_EQ(bare, TextureCache::getInstance()->addImage("strip.png")) << "shared with sprites";
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(ParticleSystemTest, UsesTheEmbeddedPictureWhenTheNamedFileIsAbsent) {
    for (const char* name : {"embedded.plist", "embedded_zlib.plist"}) {
        TraceCapture trace;
        ParticleSystem* system = ParticleSystem::create(name);
        Texture2D* texture = system->getTexture();
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_FALSE(texture->isStandIn()) << name;
        ASSERT_EQ(texture->getPixelsWide(), 2) << name;
        ASSERT_EQ(texture->getPixelsHigh(), 1) << name;
        const auto& px = texture->getPixels();
        // Two RGBA pixels, one opaque red and one opaque blue. Comparing the bytes also proves the
        // order of the channels.
        EXPECT_EQ(std::vector<uint8_t>(px.begin(), px.end()), (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}))
            << name;
        // An equal pointer shows that the second load took the texture from the first instead of
        // decoding again.
        EXPECT_EQ(ParticleSystem::create(name)->getTexture(), texture) << "decoded once";
        EXPECT_TRUE(trace.lines().empty()) << name;
    }
}

TEST_F(ParticleSystemTest, ABrokenEmbeddedPictureGivesTheChecker) {
    TraceCapture trace;
    ParticleSystem* system = ParticleSystem::create("embedded_broken.plist");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_TRUE(system->getTexture()->isStandIn());
    EXPECT_TRUE(system->isActive()) << "the effect itself is sound";
    ParticleSystem::create("embedded_broken.plist");
    // Two loads give one line, and it names the picture and not the plist, since the plist itself
    // was read well.
    EXPECT_EQ(trace.untimed(), std::vector<std::string>{"missing broken_embedded.png"});
}

TEST_F(ParticleSystemTest, StartSizeAndItsVarianceAreReadWrite) {
    ParticleSystem* system = ParticleSystem::create("sparkle.plist");
    EXPECT_FLOAT_EQ(system->getStartSizeVar(), 8);
    system->setStartSize(system->getStartSize() / 2);
    // With a variance of 8 sizes could differ from one particle to the next. At zero each one must
    // be born at exactly 32 / 2 = 16.
    system->setStartSizeVar(0);
    EXPECT_FLOAT_EQ(system->getStartSize(), 16);
    EXPECT_FLOAT_EQ(system->getStartSizeVar(), 0);
    scene->addChild(system);
    frames(1);
    // 200 / 60 is 3.33, so three are born in the first frame. The fraction is carried on: 30
    // frames give 100 in the first test, where three a frame would give only 90.
    ASSERT_EQ(system->getParticleCount(), 3u);
    for (const Particle& p : system->getParticles())
        EXPECT_FLOAT_EQ(p.size, 16) << "at birth";
}

// A position type and the world point where its particle must be seen once both the emitter and
// its parent have moved.
struct Placement {
    PositionType type;
    Vec2 world;
};

TEST_F(ParticleSystemTest, PositionTypesDecideWhatParticlesFollow) {
    // Born at (110, 100); then the emitter moves 40 right in its parent, the parent 100 right.
    const std::vector<Placement> cases = {
        {PositionType::FREE, Vec2(110, 100)},
        {PositionType::RELATIVE, Vec2(210, 100)},
        {PositionType::GROUPED, Vec2(250, 100)},
    };
    // FREE stays at 110. RELATIVE goes with the parent only, 110 + 100 = 210. GROUPED goes with
    // both, 110 + 100 + 40 = 250.
    for (const Placement& placement : cases) {
        Node* parent = Node::create();
        parent->setPosition(100, 100);
        scene->addChild(parent);
        ParticleConfig c = still();
        c.positionType = placement.type;
        ParticleSystem* system = ParticleSystem::createWithConfig(c);
        system->setPosition(10, 0);
        parent->addChild(system);
        frames(2);
        ASSERT_EQ(quadsOf(system).size(), 1u);
        EXPECT_EQ(system->convertToWorldSpace(quadsOf(system)[0].position), Vec2(110, 100));
        system->setPosition(50, 0);
        parent->setPosition(200, 100);
        // No frame runs between the moves and this call, so getQuads itself must allow for them.
        // The system now stands at 200 + 50 = 250, so the FREE quad has to lie at x = -140 in its
        // space, the RELATIVE one at -40 and the GROUPED one at 0.
        Vec2 world = system->convertToWorldSpace(quadsOf(system)[0].position);
        EXPECT_TRUE(world.fuzzyEquals(placement.world, 1e-3f))
            << int(placement.type) << ": " << world.x << ", " << world.y;
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, EffectsAuthoredForYDownAreMirrored) {
    ParticleConfig c = still();
    c.speed = 60;
    c.angle = 90;
    c.startSpin = c.endSpin = 30;
    c.yCoordFlipped = true;
    ParticleSystem* system = ParticleSystem::createWithConfig(c);
    scene->addChild(system);
    // The first frame gives birth to the particle and the other 60 move it one unit each. An angle
    // of 90 would take it up to y = 60; the flip turns that into -60, and the spin of 30 into -30.
    frames(61);
    std::vector<ParticleQuad> quads = quadsOf(system);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].position.y, -60, 1e-2);
    EXPECT_FLOAT_EQ(quads[0].rotation, -30);
}

TEST_F(ParticleSystemTest, DrawsOneQuadPerParticleWithPremultipliedColour) {
    NullRenderer renderer;
    ParticleConfig c = still();
    c.startColor = c.endColor = Color4F(1, 0.5f, 0, 0.5f);
    c.blendFunc = BlendFunc::ADDITIVE;
    ParticleSystem* system = ParticleSystem::createWithConfig(c, TextureCache::getInstance()->addImage("strip.png"));
    system->setPosition(300, 200);
    scene->addChild(system);
    frames(2);
    renderer.drawScene(scene);
    const RenderQueue& queue = renderer.getQueue();
    // The quad is two triangles sharing a diagonal: four corners, six indices.
    ASSERT_EQ(queue.vertices().size(), 4u);
    ASSERT_EQ(queue.indices().size(), 6u);
    EXPECT_EQ(queue.commands()[0].key.blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE}))
        << "SRC_ALPHA becomes ONE over a premultiplied picture";
    const Vertex& bottomLeft = queue.vertices()[0];
    const Vertex& topRight = queue.vertices()[3];
    // The centre is (300, 200) and the size 10, so the corners lie 5 away on each axis.
    EXPECT_EQ(bottomLeft.position, Vec2(295, 195));
    EXPECT_EQ(topRight.position, Vec2(305, 205));
    // Texture v runs downwards, so the bottom edge of the quad takes v = 1 and the top edge v = 0.
    EXPECT_EQ(bottomLeft.texCoord, Vec2(0, 1));
    EXPECT_EQ(topRight.texCoord, Vec2(1, 0));
    // Colour is multiplied by alpha before rounding: 1 * 0.5 * 255 = 127.5 gives 128, and 0.5 *
    // 0.5 * 255 = 63.75 gives 64.
    EXPECT_EQ(bottomLeft.color, Color4B(128, 64, 0, 128));
}

}  // namespace
