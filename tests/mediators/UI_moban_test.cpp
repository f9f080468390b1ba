// The template activity: on stage it is the button mediator's instance, off stage nothing is.
#include <gtest/gtest.h>

#include "mediators/UI_moban.h"
#include "tests/mediators/ActivityFixture.h"

namespace {

class UI_mobanTest : public testsupport::EngineFixture {};

TEST_F(UI_mobanTest, OnStageItIsTheInstanceAndItsHooksClaimNothing) {
    UI_moban* moban = UI_moban::create();
    ASSERT_NE(moban, nullptr);
    EXPECT_EQ(ButtonMediator::instance, nullptr);
    scene->addChild(moban);
    frames(1);
    EXPECT_EQ(ButtonMediator::instance, moban);
    engine::RefPtr<engine::Touch> finger = testsupport::ActivityFixture::fingerAt(engine::Vec2(10, 10));
    EXPECT_FALSE(moban->onTouchBeganVirtual(finger.get()));
    // Without a layout holding "page" nothing is hit, so the touch is not claimed.
    EXPECT_FALSE(moban->onTouchBegan(finger.get(), nullptr));
    moban->removeFromParent();
    EXPECT_EQ(ButtonMediator::instance, nullptr);
}

}  // namespace
