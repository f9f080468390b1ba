/*
 * Steps a ParticleSimulation at a fixed 60 frames a second and compares particle counts, positions
 * and looks with values worked out by hand. A test builds a ParticleConfig, creates the
 * simulation, calls reset and then runs a number of frames. Tests of emission use many particles;
 * tests of motion and looks use one particle born in the first frame. The shared Random is seeded
 * before each test, so the spread given by variances repeats from run to run.
 */
#include "engine/particles/ParticleSimulation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// Advances by whole frames, so 60 calls to step are one second of simulated time.
void run(ParticleSimulation& sim, int frames) {
    for (int i = 0; i < frames; ++i)
        sim.step(kFrame, Vec2::ZERO);
}

ParticleConfig emitter(int total, float life, float duration) {
    ParticleConfig c;
    c.totalParticles = total;
    c.life = life;
    c.duration = duration;
    // Has to come after the count and the life are set, because the rate is derived from them: 100
    // particles living 2 s give 50 a second.
    c.emissionRate = c.defaultEmissionRate();
    return c;
}

// One particle, born on the first frame, with nothing random about it.
ParticleSimulation single(ParticleConfig c) {
    c.totalParticles = 1;
    // 60 a second for a frame of 1/60 s makes exactly one particle due in the first frame. This
    // and the count of 1 replace whatever the caller's configuration had.
    c.emissionRate = 60;
    ParticleSimulation sim(c);
    sim.reset();
    run(sim, 1);
    EXPECT_EQ(sim.count(), 1u);
    return sim;
}

class ParticleSimulationTest : public ::testing::Test {
protected:
    // The generator is shared by the whole program, so seeding here keeps a test's result from
    // depending on which tests ran before it.
    void SetUp() override { Random::getInstance().seed(7); }
};

TEST_F(ParticleSimulationTest, AnEndlessEmitterEmitsAtItsRateUntilFullThenHoldsSteady) {
    // 100 particles living 2 s: 50 a second.
    ParticleSimulation sim(emitter(100, 2, ParticleConfig::DURATION_INFINITY));
    sim.reset();
    // At 50 a second one frame is worth 0.83 of a particle, so none is out after frame 1 and five
    // are after frame 6. The fraction must be carried from frame to frame to reach these counts.
    const std::vector<std::pair<int, size_t>> counts = {{1, 0}, {6, 5}, {60, 50}, {90, 75}, {120, 100}};
    int done = 0;
    for (const auto& [frame, expected] : counts) {
        // The table holds total frame numbers, so just the difference from the previous entry is
        // run.
        run(sim, frame - done);
        done = frame;
        EXPECT_EQ(sim.count(), expected) << "after frame " << frame;
    }
    for (; done < 600; ++done) {
        run(sim, 1);
        // Once full, a particle may die a frame before its replacement is due, so 99 is accepted
        // as well as 100.
        ASSERT_GE(sim.count(), 99u) << "frame " << done;
        ASSERT_LE(sim.count(), 100u) << "frame " << done;
    }
    EXPECT_TRUE(sim.isActive());
}

TEST_F(ParticleSimulationTest, AFiniteEmitterStopsAfterItsDurationAndDiesOut) {
    // 50 a second for 0.5 s: 25 particles, each living 2 s.
    ParticleSimulation sim(emitter(100, 2, 0.5f));
    sim.reset();
    // 29 frames are worth 24.17 particles, so 24 are out and the emitter is still running. Frame
    // 30 reaches 0.5 s, which brings the 25th and ends the emission.
    run(sim, 29);
    EXPECT_TRUE(sim.isActive());
    EXPECT_EQ(sim.count(), 24u);
    run(sim, 1);
    EXPECT_FALSE(sim.isActive());
    EXPECT_EQ(sim.count(), 25u);
    // That makes 1.5 s in total, less than the 2 s life, so no particle has died yet. The next 60
    // frames reach 2.5 s, when the last one's time is over.
    run(sim, 60);
    EXPECT_EQ(sim.count(), 25u) << "no emission after the duration";
    run(sim, 60);
    EXPECT_EQ(sim.count(), 0u) << "the last particle was born at 0.5 s and lived 2 s";
    sim.start();
    run(sim, 30);
    EXPECT_EQ(sim.count(), 25u) << "start emits for a whole duration again";
}

TEST_F(ParticleSimulationTest, AStoppedSystemHasNoParticlesOnceTheLongestLifeHasPassed) {
    ParticleConfig c = emitter(200, 1, ParticleConfig::DURATION_INFINITY);
    c.lifeVar = 0.5f;  // lives of 0.5 to 1.5 s
    ParticleSimulation sim(c);
    sim.reset();
    // 2 s is longer than the longest life of 1.5 s, so the emitter has passed its filling phase
    // before it is stopped.
    run(sim, 120);
    ASSERT_GT(sim.count(), 100u);
    sim.stop();
    size_t previous = sim.count();
    // 90 frames are 1.5 s, the longest life possible here, so even a particle born just before the
    // stop must be gone at the end.
    for (int frame = 0; frame < 90; ++frame) {
        run(sim, 1);
        ASSERT_LE(sim.count(), previous) << "a stopped system emits nothing";
        previous = sim.count();
    }
    EXPECT_EQ(sim.count(), 0u);
    EXPECT_FALSE(sim.isActive());
}

// A life of 0 can come from a file, since the configuration reader turns a negative lifespan into
// 0.
TEST_F(ParticleSimulationTest, ParticlesWithoutLifeAreNeverEmitted) {
    ParticleSimulation sim(emitter(100, 0, ParticleConfig::DURATION_INFINITY));
    sim.reset();
    run(sim, 60);
    EXPECT_EQ(sim.count(), 0u);
}

TEST_F(ParticleSimulationTest, TheSameSeedGivesTheSameParticles) {
    ParticleConfig c = emitter(50, 1, ParticleConfig::DURATION_INFINITY);
    c.speed = 100;
    c.speedVar = 50;
    c.angleVar = 180;
    c.startSizeVar = 10;
    // Seeds and builds a new simulation on each call, so two calls share nothing but the
    // configuration. Within 45 frames none of the particles reaches its life of 1 s.
    auto offsets = [&c](int seed) {
        Random::getInstance().seed(seed);
        ParticleSimulation sim(c);
        sim.reset();
        run(sim, 45);
        std::vector<Vec2> out;
        for (const Particle& p : sim.particles())
            out.push_back(p.offset);
        return out;
    };
    EXPECT_EQ(offsets(3), offsets(3));
    EXPECT_NE(offsets(3), offsets(4));
}

TEST_F(ParticleSimulationTest, GravityModeMovesAlongTheLaunchAngle) {
    ParticleConfig c = emitter(1, 10, ParticleConfig::DURATION_INFINITY);
    c.speed = 100;
    c.angle = 90;
    c.rotationIsDir = true;
    ParticleSimulation sim = single(c);
    // One second at a speed of 100 gives 100 units up. The frame in which the particle was born
    // has already run, so the tight tolerance also shows that this frame did not move it.
    run(sim, 60);
    const Particle& p = sim.particles()[0];
    EXPECT_NEAR(p.offset.x, 0, 1e-3);
    EXPECT_NEAR(p.offset.y, 100, 1e-2);
    EXPECT_NEAR(p.rotation, -90, 1e-3) << "turned to face up, clockwise degrees";
}

TEST_F(ParticleSimulationTest, GravityPullsAndTangentialAccelerationTurnsCounterClockwise) {
    ParticleConfig c = emitter(1, 10, ParticleConfig::DURATION_INFINITY);
    c.gravity = Vec2(0, -100);
    ParticleSimulation falling = single(c);
    run(falling, 60);
    // For 100 units a second squared over 1 s the formula gives 50. Adding up 60 separate steps
    // differs from it by a little under 1, hence the wide tolerance.
    EXPECT_NEAR(falling.particles()[0].offset.y, -50, 1.0) << "about g t^2 / 2";

    c.gravity = Vec2();
    c.posVar = Vec2(10, 0);  // starts off the origin, so it has a radial direction
    c.tangentialAccel = 200;
    ParticleSimulation turning = single(c);
    run(turning, 30);
    const Particle& t = turning.particles()[0];
    // A positive cross product means the velocity points to the counter-clockwise side of the line
    // from the origin to the particle.
    EXPECT_GT(t.offset.cross(t.velocity), 0);

    c.tangentialAccel = 0;
    c.radialAccel = 200;
    ParticleSimulation pushed = single(c);
    // The starting distance is random because of posVar, so growth is measured from this
    // particle's own start. Half a second at 200 adds about 25, well over the 10 asked for.
    float start = pushed.particles()[0].offset.length();
    run(pushed, 30);
    EXPECT_GT(pushed.particles()[0].offset.length(), start + 10) << "positive radial acceleration pushes out";
}

TEST_F(ParticleSimulationTest, RadiusModeTurnsOnAShrinkingCircle) {
    ParticleConfig c = emitter(1, 2, ParticleConfig::DURATION_INFINITY);
    c.emitterMode = EmitterMode::RADIUS;
    c.startRadius = 100;
    c.endRadius = 0;
    c.rotatePerSecond = 90;
    ParticleSimulation sim = single(c);
    EXPECT_NEAR(sim.particles()[0].offset.x, 100, 1e-3);
    // Half of the 2 s life brings the radius from 100 to 50, while 90 degrees a second turn the
    // particle from the x axis to the y axis, so it ends near (0, 50).
    run(sim, 60);
    const Particle& p = sim.particles()[0];
    EXPECT_NEAR(p.radius, 50, 1e-2);
    EXPECT_NEAR(p.offset.x, 0, 1e-2);
    EXPECT_NEAR(p.offset.y, 50, 1e-2);
}

TEST_F(ParticleSimulationTest, LooksChangeLinearlyOverTheLife) {
    ParticleConfig c = emitter(1, 2, ParticleConfig::DURATION_INFINITY);
    c.startSize = 10;
    c.endSize = 30;
    c.startColor = Color4F(1, 0, 0, 1);
    c.endColor = Color4F(0, 0, 1, 0);
    c.endSpin = 90;
    ParticleSimulation sim = single(c);
    // Half of the life has passed, so each value is midway: size 20 between 10 and 30, rotation 45
    // between 0 and 90, colour parts 0.5 between 0 and 1.
    run(sim, 60);
    const Particle& p = sim.particles()[0];
    EXPECT_NEAR(p.size, 20, 1e-3);
    EXPECT_NEAR(p.rotation, 45, 1e-3);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);

    c.endSize = ParticleConfig::START_SIZE_EQUAL_TO_END_SIZE;
    ParticleSimulation same = single(c);
    run(same, 60);
    EXPECT_FLOAT_EQ(same.particles()[0].size, 10);
}

TEST_F(ParticleSimulationTest, FewerTotalParticlesDropsTheNewest) {
    ParticleSimulation sim(emitter(100, 2, ParticleConfig::DURATION_INFINITY));
    sim.reset();
    run(sim, 60);
    ASSERT_EQ(sim.count(), 50u);
    // Particle 0 was born first. Its remaining life identifies it after the cut, showing that the
    // particles removed came from the newer end.
    float oldest = sim.particles()[0].timeToLive;
    sim.setTotalParticles(10);
    EXPECT_EQ(sim.count(), 10u);
    EXPECT_FLOAT_EQ(sim.particles()[0].timeToLive, oldest);
    // Ten particles with a new limit of ten count as full, so the limit itself changed along with
    // the list.
    EXPECT_TRUE(sim.isFull());
}

}  // namespace
