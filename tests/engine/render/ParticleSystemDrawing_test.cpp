// Particle systems drawn on the GPU: quads placed, sized and coloured by the simulation at a
// fixed time, and a whole effect from the asset pack against a golden picture.
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class ParticleRenderTest : public RenderFixture {};

// One particle at a time, no variance: it rises 30 points a second for 2 s, fading red to clear.
ParticleConfig risingSquare() {
    ParticleConfig config;
    config.totalParticles = 1;
    config.life = 2;
    config.angle = 90;
    config.speed = 30;
    config.startSize = 8;
    config.endSize = 8;
    config.startColor = Color4F(1, 0, 0, 1);
    config.endColor = Color4F(1, 0, 0, 0);
    config.emissionRate = 10;
    config.positionType = PositionType::GROUPED;
    return config;
}

TEST_F(ParticleRenderTest, DrawsEachParticleWhereAndHowTheSimulationHasIt) {
    RefPtr<Texture2D> white(rendertest::makeTexture(2, 2, [](int, int) { return Color4B(255, 255, 255, 255); }));
    ParticleSystem* system = ParticleSystem::createWithConfig(risingSquare(), white.get());
    system->setPosition(32, 8);
    scene->addChild(system);
    frames(60);  // about half its life: risen and half faded
    std::vector<ParticleQuad> quads;
    system->getQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    const ParticleQuad& quad = quads[0];
    auto frame = drawFrame();
    Vec2 centre = system->convertToWorldSpace(quad.position);
    EXPECT_GT(centre.y, 28);  // it has risen
    int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
    auto shade = static_cast<uint8_t>(quad.color.r * quad.color.a * 255 + 0.5f);
    EXPECT_TRUE(rendertest::near(at(*frame, x, y), Color4B(shade, 0, 0, 255), 3)) << at(*frame, x, y);
    EXPECT_GT(shade, 80);
    EXPECT_LT(shade, 180);
    // The square is as wide as the quad says.
    int half = static_cast<int>(quad.size / 2);
    EXPECT_TRUE(rendertest::near(at(*frame, x + half - 1, y), Color4B(shade, 0, 0, 255), 3));
    EXPECT_EQ(at(*frame, x + half + 2, y), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(*frame, x, y - half - 2), Color4B(0, 0, 0, 255));
    EXPECT_EQ(renderer->getFrameStats().drawCalls, 1u);
}

TEST_F(ParticleRenderTest, MatchesTheGoldenEffectAtAFixedTime) {
    setWindow(96, 96);
    const std::string previousRoot = FileUtils::getInstance().getAssetRoot();
    FileUtils::getInstance().setAssetRoot(TULA_SOURCE_ASSETS);
    Random::getInstance().seed(7);
    ParticleSystem* system = ParticleSystem::create("dressup.plist");
    system->setPosition(48, 48);
    scene->addChild(system);
    frames(29);
    EXPECT_TRUE(rendertest::matchesGolden(*drawFrame(), "particles_dressup"));
    FileUtils::getInstance().setAssetRoot(previousRoot);
}

}  // namespace
