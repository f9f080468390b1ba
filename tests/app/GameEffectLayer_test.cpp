// The effect layer: particles placed for the window and found again by their owner, first owner first.
#include <gtest/gtest.h>

#include "app/GameEffectLayer.h"
#include "engine/particles/ParticleSystem.h"
#include "support/AppFixture.h"

namespace {

using V = engine::Vec2;

class GameEffectLayerTest : public testsupport::AppFixture {};

// The small scale is the lesser of 2048 / 1024 = 2 and 1152 / 768 = 1.5. A null parent puts the
// particle into the layer itself, while a given parent receives it instead.
TEST_F(GameEffectLayerTest, AParticleIsPlacedTurnedAndScaledForTheWindow) {
    director->setWinSize(engine::Size(2048, 1152));  // small scale 1.5
    GameEffectLayer* layer = GameEffectLayer::create();
    scene->addChild(layer);
    engine::Node* owner = engine::Node::create();
    engine::ParticleSystem* plain =
        layer->addParticleSystemQuad("dressup.plist", owner, V(10, 20), nullptr, 7, false, 30);
    EXPECT_EQ(plain->getParent(), layer);
    EXPECT_EQ(plain->getLocalZOrder(), 7);
    EXPECT_EQ(plain->getPosition(), V(10, 20));
    EXPECT_FLOAT_EQ(plain->getRotation(), 30);
    EXPECT_FLOAT_EQ(plain->getScaleX(), 1.5f);
    // The particles keep their authored size (28 +- 10 in the file).
    EXPECT_FLOAT_EQ(plain->getStartSize(), 28 / 1.5f);
    EXPECT_FLOAT_EQ(plain->getStartSizeVar(), 10 / 1.5f);
    EXPECT_TRUE(trace.texts("missing").empty());
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    engine::ParticleSystem* flipped = layer->addParticleSystemQuad("dressup.plist", owner, V(0, 0), parent, 0, true, 0);
    EXPECT_EQ(flipped->getParent(), parent);
    // Flipping negates the horizontal scale alone and keeps the window's factor.
    EXPECT_FLOAT_EQ(flipped->getScaleX(), -1.5f);
    EXPECT_FLOAT_EQ(flipped->getScaleY(), 1.5f);
}

// One owner may have several entries, and they are served in the order they were added. Removing
// takes away the first entry only, so the next call for that owner reaches the second; an owner
// without entries changes nothing.
TEST_F(GameEffectLayerTest, MoveAndRemoveActOnTheFirstEntryOfAnOwnerOnly) {
    GameEffectLayer* layer = GameEffectLayer::create();
    scene->addChild(layer);
    engine::Node* owner = engine::Node::create();
    engine::Node* other = engine::Node::create();
    engine::ParticleSystem* first = layer->addParticleSystemQuad("dressup.plist", owner, V(1, 1));
    engine::ParticleSystem* second = layer->addParticleSystemQuad("bigstar_android.plist", owner, V(2, 2));
    layer->moveParticleSystemQuad(owner, V(50, 60));
    EXPECT_EQ(first->getPosition(), V(50, 60));
    EXPECT_EQ(second->getPosition(), V(2, 2));
    layer->moveParticleSystemQuad(other, V(9, 9));  // no entry: nothing
    layer->removeParticleSystemQuad(owner);
    // The entry goes at once even though the particle node is still in the layer, so the list and
    // the layer's children do not have to match.
    ASSERT_EQ(layer->getEffects().size(), 1u);
    EXPECT_EQ(layer->getEffects()[0].particle, second);
    // The removed one stays until its particles are gone; moving the owner now moves the second.
    EXPECT_EQ(first->getParent(), layer);
    layer->moveParticleSystemQuad(owner, V(70, 80));
    EXPECT_EQ(first->getPosition(), V(50, 60));
    EXPECT_EQ(second->getPosition(), V(70, 80));
    layer->removeParticleSystemQuad(other);
    EXPECT_EQ(layer->getEffects().size(), 1u);
}

TEST_F(GameEffectLayerTest, ARemovedEffectLetsItsParticlesLiveOutThenGoes) {
    GameEffectLayer* layer = GameEffectLayer::create();
    scene->addChild(layer);
    engine::Node* owner = engine::Node::create();
    // The RefPtr keeps the particle alive for the last two checks, which read it after its parent
    // has let it go.
    engine::RefPtr<engine::ParticleSystem> particle(layer->addParticleSystemQuad("dressup.plist", owner, V(100, 100)));
    // Gives the system time to emit, because without living particles the fade-out below would
    // prove nothing.
    wait(0.1);
    ASSERT_GT(particle->getParticleCount(), 0u);
    layer->removeParticleSystemQuad(owner);
    EXPECT_FALSE(particle->isActive());
    EXPECT_GT(particle->getParticleCount(), 0u);
    EXPECT_EQ(particle->getParent(), layer);
    // The entry is already gone, so a dying effect no longer follows its owner and stays at (100,
    // 100).
    layer->moveParticleSystemQuad(owner, V(500, 500));
    EXPECT_EQ(particle->getPosition(), V(100, 100));
    wait(1.5);  // the longest life is 1.1 s
    EXPECT_EQ(particle->getParticleCount(), 0u);
    EXPECT_EQ(particle->getParent(), nullptr);
}

// The test holds a plain pointer and the parent has dropped the particle, so something other than
// the parent must keep it alive. The two frames give a deferred release the chance to happen
// before the move.
TEST_F(GameEffectLayerTest, AParticleItsParentDroppedIsStillSafeToMove) {
    GameEffectLayer* layer = GameEffectLayer::create();
    scene->addChild(layer);
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    engine::Node* owner = engine::Node::create();
    engine::ParticleSystem* particle = layer->addParticleSystemQuad("dressup.plist", owner, V(1, 1), parent);
    parent->removeAllChildren();
    frames(2);
    layer->moveParticleSystemQuad(owner, V(3, 4));
    EXPECT_EQ(particle->getPosition(), V(3, 4));
}

TEST_F(GameEffectLayerTest, EachHouseHasItsOwnLayer) {
    startAt(houseSlicing);
    GameEffectLayer* first = GameEffectLayer::getInstance();
    EXPECT_EQ(GameScene::gameScene->getChildByTag(GameScene::kTagEffectLayer), first);
    EXPECT_EQ(first->getLocalZOrder(), 11);
    // Replaces the house and with it the effect layer. Do not use first after this point, and do
    // not compare second with it: a released layer's address can be used again.
    GameScene::setLoading(GameScene::gameScene, houseArchery, 0, true);
    wait(0.5);
    GameEffectLayer* second = GameEffectLayer::getInstance();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(GameScene::gameScene->getChildByTag(GameScene::kTagEffectLayer), second);
    EXPECT_EQ(second->getParent(), GameScene::gameScene);
}

}  // namespace
