/*
 * Plays three-picture animations on a sprite and checks which picture shows after each frame. The
 * fixture puts four named pictures in the shared frame cache and a sprite showing start.png in the
 * scene. A test builds an animation with abc, runs it and compares the names gathered by shown
 * with runs of names built by repeat and join. A frame lasts 1/60 s, so a delay of 0.1 s is six
 * frames.
 */
#include "engine/actions/Animate.h"

#include <string>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/actions/AnimationFrame.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class AnimateTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"start.png", "a.png", "b.png", "c.png"})
            addFrame(name);
        sprite = Sprite::createWithSpriteFrameName("start.png");
        scene->addChild(sprite);
        // This frame passes before a test starts its action, so it is not among the frames that
        // shown counts.
        frames(1);
    }
    // The pictures have the same white pixels, so only the name set here tells one from another in
    // the tests.
    static void addFrame(const std::string& name) {
        std::vector<uint8_t> pixels(4 * 4 * 4, 255);
        auto* texture = new Texture2D();
        texture->initWithData(pixels.data(), 4, 4, true);
        texture->setName(name);
        texture->autorelease();
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 4, 4));
        frame->setName(name);
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    }
    Animation* abc(float delay, unsigned loops, bool restore) {
        Animation* animation = Animation::create();
        for (const char* name : {"a.png", "b.png", "c.png"})
            animation->addSpriteFrameWithFile(name);
        animation->setDelayPerUnit(delay);
        animation->setLoops(loops);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }
    // The picture shown after each of n frames.
    std::vector<std::string> shown(int n) {
        // The name is read after the step, so the first entry is the picture at 1/60 s, not at
        // time zero.
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            frames(1);
            names.push_back(sprite->getImageName());
        }
        return names;
    }
    static std::vector<std::string> repeat(const std::string& name, int n) {
        return std::vector<std::string>(static_cast<size_t>(n), name);
    }
    static std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, DurationIsFramesTimesDelayTimesLoops) {
    // 3 pictures * 0.1 s * 2 loops = 0.6 s; the tolerance takes up the rounding of 0.1f.
    EXPECT_NEAR(abc(0.1f, 2, false)->getDuration(), 0.6, 1e-6);
    Animation* empty = Animation::create();
    empty->setDelayPerUnit(0.3f);
    EXPECT_EQ(empty->getFrames().size(), 0u);
    EXPECT_FLOAT_EQ(empty->getDelayPerUnit(), 0.3f);
    EXPECT_EQ(Animate::create(empty)->getDuration(), 0);
}

TEST_F(AnimateTest, EachPictureForItsDelayAndTheLastOneStays) {
    Animate* animate = Animate::create(abc(0.1f, 1, false));
    sprite->runAction(animate);
    // Frame 6 reaches 0.1 s and already shows b, so a has only frames 1 to 5. Then b has 6 to 11,
    // and c runs from 12 to the last frame counted.
    EXPECT_EQ(shown(24), join({repeat("a.png", 5), repeat("b.png", 6), repeat("c.png", 13)}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RestoringBringsTheFirstPictureBackOnTheLastFrame) {
    sprite->runAction(Animate::create(abc(0.1f, 1, true)));
    // The action ends on frame 18, which already shows start.png again: frames 18, 19 and 20 make
    // the three.
    EXPECT_EQ(shown(20), join({repeat("a.png", 5), repeat("b.png", 6), repeat("c.png", 6), repeat("start.png", 3)}));
}

TEST_F(AnimateTest, LoopsStartOverWithTheFirstPicture) {
    sprite->runAction(Animate::create(abc(0.1f, 2, false)));
    // The second loop begins on frame 18, so a gets a full six frames there. The last c covers 30
    // to 36, one of them the final frame.
    EXPECT_EQ(shown(36), join({repeat("a.png", 5), repeat("b.png", 6), repeat("c.png", 6), repeat("a.png", 6),
                               repeat("b.png", 6), repeat("c.png", 7)}));
}

TEST_F(AnimateTest, ReverseShowsThePicturesBackwards) {
    sprite->runAction(Animate::create(abc(0.1f, 1, false))->reverse());
    EXPECT_EQ(shown(18), join({repeat("c.png", 5), repeat("b.png", 6), repeat("a.png", 7)}));
}

TEST_F(AnimateTest, AnEmptyAnimationLeavesThePictureAlone) {
    sprite->runAction(Animate::create(Animation::create()));
    EXPECT_EQ(shown(2), repeat("start.png", 2));
}

}  // namespace
