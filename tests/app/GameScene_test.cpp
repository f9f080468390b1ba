// The scene host: start-up, the two loadings, the back key's rules and the menu bar per house.
#include <gtest/gtest.h>

#include <map>

#include "app/GameMain.h"
#include "app/GameMediator.h"
#include "app/GameScene.h"
#include "app/MenuLayer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"

namespace {

// Each test starts the app in a house with startAt() and then reads the host, the static members
// of GameScene and MenuLayer, and the timed trace. Tests that go through several houses reset the
// director before each start.
class GameSceneTest : public testsupport::AppFixture {
protected:
    // The curtain pieces of a loading on the host: black (z 100), yellow (z 99), skeleton (z 99).
    struct Curtain {
        engine::LayerColor* black = nullptr;
        engine::LayerColor* yellow = nullptr;
        SpineNode* skeleton = nullptr;
    };
    // The two colour layers have the same type, so only their z order tells them apart. A piece
    // that is not on the host stays null. The result is a snapshot whose pointers may be stale
    // once a loading ends, so call this again after waiting.
    Curtain curtain() const {
        Curtain found;
        for (engine::Node* child : host()->getChildren()) {
            if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) {
                if (child->getLocalZOrder() == 100)
                    found.black = layer;
                if (child->getLocalZOrder() == 99)
                    found.yellow = layer;
            }
            if (auto* skeleton = dynamic_cast<SpineNode*>(child)) {
                if (child->getLocalZOrder() == 99)
                    found.skeleton = skeleton;
            }
        }
        return found;
    }
};

TEST_F(GameSceneTest, StartUpConfiguresTheEngineThenBuildsTheLogo) {
    startAt(houseLogo);
    std::vector<std::string> lines;
    for (const std::string& line : trace.untimed()) {
        // Lines about missing files are left out, so what the pack contains does not disturb the
        // expected order.
        if (line.rfind("missing ", 0) != 0)
            lines.push_back(line);
    }
    const std::vector<std::string> expected = {
        "host setPointSingle",
        "log appdelegate",
        "music volume 0.70",
        "effect volume 0.70",
        "house 1",
        "log initRoomContent 87",
        "log initRoomContent 91",
        "log ADManager:hideBanner",
        "host hideAdmobJNI",
        "log initRoomContent 225",
        "log initRoomContent 234",
        "log initRoomContent 242",
    };
    // The logo's hidden street follows; it is the street's to trace.
    ASSERT_GE(lines.size(), expected.size());
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director->isDisplayStats());
    ASSERT_NE(host(), nullptr);
    EXPECT_EQ(host()->getParent(), director->getRunningScene());
    // -1 means that no house came before this one.
    EXPECT_EQ(host()->_lastHouseIndex, -1);
    EXPECT_EQ(host()->getChildByTag(GameScene::kTagMenu), nullptr);
    EXPECT_NE(host()->getChildByTag(GameScene::kTagLayoutRoot), nullptr);
    EXPECT_NE(host()->getChildByTag(GameScene::kTagMediator), nullptr);
    // The offset follows the window height: 768 * -120 / 1024 = -90.
    EXPECT_FLOAT_EQ(GameScene::menuOffY, 768 * -120.0f / 1024);
}

TEST_F(GameSceneTest, NormalLoadingBuildsAfterOnePointNineAndLiftsTheCurtainOnePointEightLater) {
    startAt(houseStreetReturn);
    wait(2.5);
    // The third argument delays the loading by 0.8 s, but the house index and the last house
    // change within the call, before anything is built.
    GameScene::setLoading(host(), houseTable, 0.8f, false);
    EXPECT_EQ(GameScene::_houseIndex, houseTable);
    EXPECT_EQ(host()->_lastHouseIndex, houseStreetReturn);
    // 1.3 s is past the 0.8 s delay and 0.5 s into the loading, so the curtain is up and the new
    // house is not yet built.
    wait(1.3);
    const double started = timeOf("log ADManager:hideBanner");
    ASSERT_GT(started, 0);
    Curtain up = curtain();
    ASSERT_NE(up.black, nullptr);
    ASSERT_NE(up.yellow, nullptr);
    ASSERT_NE(up.skeleton, nullptr);
    EXPECT_TRUE(up.yellow->isVisible());
    ASSERT_NE(up.skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(up.skeleton->getCurrent(0)->getAnimationName(), "daiji");
    EXPECT_TRUE(up.skeleton->isVisible());
    // timeOf() gives -1 for a line that is not in the trace.
    EXPECT_EQ(timeOf("house 23"), -1);

    // Brings the test to 2.8 s after setLoading. The house was due at 0.8 + 1.9 = 2.7 s, and the
    // curtain stays until 4.5 s.
    wait(1.5);
    const double built = timeOf("house 23");
    EXPECT_NEAR(built - started, 1.9, 1e-3);
    EXPECT_NEAR(timeOf("log replaceLayer 334"), built, 1e-3);
    // Up to the last frame before 1.8 s have passed (the trace rounds times to milliseconds).
    while (director->getTime() < built + 1.8 - 1.5 / 60)
        frames(1);
    EXPECT_NE(curtain().black, nullptr);
    // The loop stopped 107 frames after the build, at 1.783 s. This frame is the 108th and makes
    // 1.8 s, when all the pieces go together.
    frames(1);
    // Searched again, because the pointers in the earlier snapshot may belong to layers that are
    // gone.
    Curtain down = curtain();
    EXPECT_EQ(down.black, nullptr);
    EXPECT_EQ(down.yellow, nullptr);
    EXPECT_EQ(down.skeleton, nullptr);
    EXPECT_FALSE(host()->_isLoading);
}

TEST_F(GameSceneTest, QuickLoadingBuildsAfterPointFourWithNoLoadingScreen) {
    startAt(houseStreetReturn);
    wait(2.5);
    GameScene::setLoading(host(), houseStreet, 0, true);
    // With a delay of 0 the loading still does not start inside setLoading; one frame has to pass.
    frames(1);
    const double started = timeOf("log ADManager:hideBanner");
    ASSERT_GT(started, 0);
    EXPECT_EQ(curtain().yellow, nullptr);
    EXPECT_EQ(curtain().skeleton, nullptr);
    // A quick loading does not raise the loading flag, so the flag cannot be used to tell whether
    // one is under way.
    EXPECT_FALSE(host()->_isLoading);
    ASSERT_NE(curtain().black, nullptr);
    wait(1);
    EXPECT_NEAR(timeOf("house 7") - started, 0.4, 1e-3);
    // The black flash goes once it has faded out; quick loadings leave nothing behind.
    EXPECT_EQ(curtain().black, nullptr);
}

TEST_F(GameSceneTest, BackKeyWaitsTwoSecondsInEveryHouseAndLeadsToTheStreet) {
    startAt(houseTable);
    wait(1.5);
    pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(GameScene::_houseIndex, houseTable) << "too early";
    // Together with the 1.5 s above this makes 2.1 s in the house, just over the limit of two
    // seconds.
    wait(0.6);
    pressKey(engine::KeyCode::KEY_OTHER);
    EXPECT_EQ(GameScene::_houseIndex, houseTable) << "not the back key";
    pressKey(engine::KeyCode::KEY_BACK);
    const double pressed = director->getTime();
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
    EXPECT_EQ(host()->_lastHouseIndex, houseTable);

    // From setLoading until the new house has lived 2 s, the key does nothing.
    wait(1);
    pressKey(engine::KeyCode::KEY_BACK);
    // The press falls 1 s after the first key, when the loading has begun but the house is due
    // only at 2.7 s. This wait ends at about 3.5 s, so the house then exists but is younger than 2
    // s.
    wait(2.5);
    const double built = timeOf("house 10");
    ASSERT_GT(built, 0);
    EXPECT_NEAR(timeOf("log ADManager:hideBanner") - pressed, 0.8, 1e-3) << "the loading starts 0.8 s after the key";
    EXPECT_NEAR(built - pressed, 0.8 + 1.9, 1e-3);
    // A count of one shows that the key pressed during the loading did not start another.
    EXPECT_EQ(countOf("house 10"), 1u);
    pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn) << "within 2 s of the new house";
    wait(2);
    pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(GameScene::_houseIndex, houseStreet);
    // Leaving the street return for the street records the street itself as the last house, unlike
    // the step above, where the house just left was recorded.
    EXPECT_EQ(host()->_lastHouseIndex, houseStreet);
}

TEST_F(GameSceneTest, BackKeyHeldAcrossTheStartOfALoadingDoesNothing) {
    startAt(houseTangram);
    wait(2.1);
    // Only the key going down is queued. It sets _isBackPressed, and the action waits for the
    // release.
    director->queueKey(engine::KeyCode::KEY_BACK, true);
    frames(1);
    ASSERT_TRUE(host()->_isBackPressed);
    // The activity ends and leads on while the key is still down.
    GameScene::setLoading(host(), houseSilhouette, 5, false);
    // The release finds a loading already requested, although its 5 s delay has not run out.
    // Acting on it would send the player to the street return instead.
    director->queueKey(engine::KeyCode::KEY_BACK, false);
    frames(1);
    EXPECT_EQ(GameScene::_houseIndex, houseSilhouette);
    EXPECT_EQ(host()->_lastHouseIndex, houseTangram);
    // Delay and loading take 5 + 1.9 = 6.9 s, so by now house 16 must be built exactly once, and
    // house 10 not at all.
    wait(7.5);
    EXPECT_EQ(countOf("house 16"), 1u);
    EXPECT_EQ(countOf("house 10"), 0u);
}

TEST_F(GameSceneTest, BackKeyOnTheStreetAsksTheExitDialog) {
    startAt(houseStreet);
    wait(2.1);
    pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(countOf("host showMessage"), 1u);
    // A loading begun by the key would build its house after 0.8 + 1.9 = 2.7 s. Waiting 3 s
    // therefore proves that none was started.
    wait(3);
    EXPECT_EQ(GameScene::_houseIndex, houseStreet);
    EXPECT_EQ(countOf("house 7"), 1u);
}

TEST_F(GameSceneTest, ScreenshotPanelKeepsTheBackKeyWaiting) {
    startAt(houseSpa);
    wait(2.1);
    engine::Node* panel = engine::Node::create();
    // The panel is looked up by its tag in the running scene, so it is added there and not to the
    // host.
    director->getRunningScene()->addChild(panel, 0, GameScene::kTagScreenshot);
    pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(GameScene::_houseIndex, houseSpa);
    // The release was seen but not used up: the press stays pending while the panel is open.
    EXPECT_TRUE(host()->_isBackPressed);
    panel->removeFromParent();
    // A release alone is enough now, because the press from before is still remembered.
    director->queueKey(engine::KeyCode::KEY_BACK, false);
    frames(1);
    EXPECT_EQ(GameScene::_houseIndex, houseStreetReturn);
}

TEST_F(GameSceneTest, MenuBarPerHouse) {
    // Maps each house number to whether its menu bar has the next button. Houses missing from this
    // list get no check here.
    const std::map<int, bool> nextButton = {
        {5, true},   {7, false}, {10, false}, {16, false}, {17, false}, {18, false},
        {19, false}, {20, true}, {21, true},  {22, false}, {23, true},  {24, true},
        {25, true},  {26, true}, {27, true},  {28, false}, {29, true},  {30, true},
    };
    // In these houses the whole bar is shifted down by menuOffY; in the others it stays at 0.
    const std::vector<int> lowered = {5, 16, 17, 18, 23, 25, 26, 27};
    for (const auto& [house, hasNext] : nextButton) {
        director->reset();
        startAt(static_cast<houseType>(house));
        ASSERT_NE(host()->_menuLayer, nullptr) << house;
        EXPECT_EQ(host()->getChildByTag(GameScene::kTagMenu), host()->_menuLayer) << house;
        EXPECT_EQ(host()->_menuLayer->getLocalZOrder(), 10) << house;
        // The sprite pointer is static and outlives a house, so it must be null again in a house
        // without the button, even right after one that had it.
        EXPECT_EQ(MenuLayer::_backMenuSprite != nullptr, hasNext) << house;
        EXPECT_EQ(host()->_menuNextButton, hasNext) << house;
        const bool isLowered = std::find(lowered.begin(), lowered.end(), house) != lowered.end();
        EXPECT_FLOAT_EQ(host()->_menuLayer->getPositionY(), isLowered ? GameScene::menuOffY : 0) << house;
    }
}

TEST_F(GameSceneTest, MenuButtonsSlideOutHiddenAndBackInAndTheNextButtonShrinksAway) {
    startAt(houseMaze);
    engine::Sprite* toggle = MenuLayer::XMenuSprite;
    engine::Sprite* next = MenuLayer::_backMenuSprite;
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(next, nullptr);
    const engine::Vec2 toggleHome = toggle->getPosition();
    const engine::Vec2 nextHome = next->getPosition();
    // Widths are taken as drawn, with the scale applied, because the slide starts that far outside
    // the window.
    const float toggleWidth = toggle->getContentSize().width * toggle->getScaleX();
    const float nextWidth = next->getContentSize().width * next->getScaleX();

    // False slides the buttons out and true slides them in.
    GameScene::setMenuButtonMoveInOrOut(false);
    wait(0.15);
    EXPECT_EQ(next->getPosition(), nextHome) << "the right-hand button waits 0.2 s";
    wait(0.5);
    EXPECT_FALSE(toggle->isVisible());
    EXPECT_FALSE(next->isVisible());
    // The slide ends with the buttons hidden and back at their home positions, so a later slide in
    // knows where to stop.
    EXPECT_EQ(toggle->getPosition(), toggleHome) << "put back, hidden";
    EXPECT_EQ(next->getPosition(), nextHome);

    // The slide out left both hidden, so they are made visible here before the slide in.
    toggle->setVisible(true);
    next->setVisible(true);
    GameScene::setMenuButtonMoveInOrOut(true);
    // Read before any frame: sliding in first puts each button just outside its own edge, the left
    // one at minus its width and the right one at 1024 plus its width.
    EXPECT_FLOAT_EQ(toggle->getPositionX(), -toggleWidth);
    EXPECT_FLOAT_EQ(next->getPositionX(), 1024 + nextWidth);
    EXPECT_FLOAT_EQ(next->getPositionY(), nextHome.y);
    wait(0.6);
    EXPECT_EQ(toggle->getPosition(), toggleHome);
    EXPECT_EQ(next->getPosition(), nextHome);
    EXPECT_TRUE(toggle->isVisible());

    const float scale = next->getScaleX();
    GameScene::setMenuButtonScaleToNone();
    wait(0.2);
    EXPECT_LT(next->getScaleX(), scale);
    wait(0.2);
    EXPECT_FALSE(next->isVisible());
    // Once hidden, the button gets its old scale back. Left at 0, it would remain invisible when
    // shown again.
    EXPECT_FLOAT_EQ(next->getScaleX(), scale);
    GameScene::setMenuButtonScaleToNone();
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u) << "a hidden next button is left alone";
}

TEST_F(GameSceneTest, EachHouseGetsItsMusicAndItsLayoutHandedOver) {
    const struct {
        houseType house;
        const char* music;
        bool asPlayerNode;  // else as the reader node; the street gets neither
    } cases[] = {{houseDressUp, "bgm_dressup.mp3", true},    {houseSilhouette, "bgm_jianying.mp3", false},
                 {houseTangram, "bgm_pintu.mp3", false},     {houseFindItems, "bgm_zhaowupin.mp3", false},
                 {houseCorset, "bgm_shuyao.mp3", false},     {houseCorsetDecor, "bgm_shuyao2.mp3", false},
                 {houseSlicing, "bgm_qiesongzi.mp3", false}, {houseArchery, "bgm_danvwu.mp3", false},
                 {houseTable, "bgm_animal.mp3", false},      {houseMaze, "bgm_animal2.mp3", false},
                 {houseSpa, "bgm_dressup.mp3", false},       {houseDwarfs, "bgm_airen.mp3", false},
                 {houseDwarfDecor, "bgm_airen2.mp3", false}, {houseKiss, "bgm_kiss.mp3", false},
                 {houseAlbum, "bgm_xiangce.mp3", false},     {houseDwarfsAgain, "bgm_airen3.mp3", false}};
    // The trace is not tied to the director, so it is cleared as well. Otherwise the last music
    // line could come from the house before.
    for (const auto& c : cases) {
        director->reset();
        trace.clear();
        startAt(c.house);
        EXPECT_EQ(trace.texts("music").back(), std::string("play ") + c.music + " loop") << c.house;
        // The cast checks the type too: a node with the mediator tag that is not a GameMediator
        // fails as a missing one does.
        auto* mediator = dynamic_cast<GameMediator*>(host()->getChildByTag(GameScene::kTagMediator));
        ASSERT_NE(mediator, nullptr) << c.house;
        engine::Node* layout = GameMain::gameMainInstance->_mainLayoutNode;
        ASSERT_NE(layout, nullptr) << c.house;
        // An activity that loads a layout of its own makes it its reader node, as its child.
        engine::Node* handed = c.asPlayerNode ? mediator->getPlayerNode() : mediator->getReaderUINode();
        // Accepts the main layout itself or a node that is a child of the mediator. A null or
        // unattached node fails.
        EXPECT_TRUE(handed == layout || (handed && handed->getParent() == mediator)) << c.house;
    }
}

TEST_F(GameSceneTest, StoryCardExactlyInItsHouses) {
    const std::vector<int> withCard = {5, 18, 19, 21, 23, 25, 26, 28};
    // Houses without a card are in the list too, so a card that turns up where it should not is
    // caught as well.
    for (int house : {1, 5, 7, 10, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}) {
        director->reset();
        startAt(static_cast<houseType>(house));
        const bool expected = std::find(withCard.begin(), withCard.end(), house) != withCard.end();
        EXPECT_EQ(host()->getChildByTag(GameScene::kTagStoryCard) != nullptr, expected) << house;
    }
}

TEST_F(GameSceneTest, AHouseOutsideTheTableStillGetsItsLayers) {
    // 12 is not in the house table. The general layers are still built; what depends on the house,
    // such as the mediator and the next button, is left out.
    startAt(static_cast<houseType>(12));
    EXPECT_EQ(host()->getChildByTag(GameScene::kTagMediator), nullptr);
    EXPECT_NE(host()->getChildByTag(GameScene::kTagBackground), nullptr);
    EXPECT_NE(host()->getChildByTag(GameScene::kTagLayoutRoot), nullptr);
    EXPECT_NE(host()->getChildByTag(GameScene::kTagMenu), nullptr);
    EXPECT_NE(host()->getChildByTag(GameScene::kTagEffectLayer), nullptr);
    EXPECT_EQ(MenuLayer::_backMenuSprite, nullptr);
    // Past the 1.8 s at which ad actions come, so a missing banner line means none was asked for.
    wait(2.5);
    EXPECT_EQ(timeOf("log ADManager:showBanner"), -1);
}

TEST_F(GameSceneTest, PraiseVoicesAreTheEightFilesWithEqualChance) {
    startAt(houseTable);
    trace.clear();
    for (int i = 0; i < 800; ++i)
        GameScene::playBiaoYangMp3();
    std::map<std::string, int> counts;
    for (const std::string& text : trace.texts("effect")) {
        // Cuts the file name out of the line. In "play biaoyang01.mp3 ..." the name starts at 5
        // and the next space is at 19, which gives 14 characters.
        counts[text.substr(5, text.find(' ', 5) - 5)]++;
    }
    const std::vector<std::string> voices = {"biaoyang01.mp3", "biaoyang05.mp3", "biaoyang08.mp3", "biaoyang09.mp3",
                                             "biaoyang11.mp3", "biaoyang13.mp3", "biaoyang16.mp3", "biaoyang17.mp3"};
    // Eight different names here, together with a count above 60 for each expected one below,
    // prove that no other voice was played.
    ASSERT_EQ(counts.size(), voices.size());
    for (const std::string& voice : voices) {
        // 800 plays over 8 voices average 100 each, with a standard deviation of about 9.4. The
        // limits lie 40 away, more than four deviations, so chance alone rarely fails this.
        EXPECT_GT(counts[voice], 60) << voice;
        EXPECT_LT(counts[voice], 140) << voice;
    }
}

TEST_F(GameSceneTest, BlackBackdropFadesInAndIsNotRemovedWhileFading) {
    startAt(houseTable);
    engine::Node* popup = engine::Node::create();
    host()->addChild(popup);
    GameScene::setBlackBgLayer(popup);
    engine::LayerColor* backdrop = host()->_blackBgLayer.get();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getName(), "noclick");
    EXPECT_FALSE(host()->_menuLayer->isVisible());
    // No frame has passed since the backdrop was made, so it is still fading in and the request is
    // dropped, not kept for later. It has to be made again below.
    GameScene::removeBlackBgLayer();
    EXPECT_EQ(host()->_blackBgLayer.get(), backdrop) << "still fading in";
    wait(0.6);
    // The fade ends at 200 and not at 255, so the scene stays faintly visible behind the popup.
    EXPECT_EQ(backdrop->getOpacity(), 200);
    GameScene::removeBlackBgLayer();
    EXPECT_EQ(host()->_blackBgLayer.get(), nullptr);
    // Hiding the menu and showing it again belong to the backdrop, so removing the backdrop is
    // what brings the menu back.
    EXPECT_TRUE(host()->_menuLayer->isVisible());
}

TEST_F(GameSceneTest, AdActionsComeOnePointEightSecondsAfterTheHouse) {
    const struct {
        // Lists every host call of a house in order. The logo hides the banner three times, and
        // each of those calls counts.
        houseType house;
        std::vector<std::string> calls;
    } cases[] = {
        {houseDressUp, {"host showAdmobJNITop", "host showAdmobInterstitialAdJNI"}},
        {houseSpa, {"host showAdmobJNITop"}},
        {houseKiss, {"host showAdmobJNIBottom"}},
        {houseStreetReturn, {"host showAdmobJNIBottom"}},
        {houseStreet, {"host hideAdmobJNI"}},
        {houseLogo, {"host hideAdmobJNI", "host hideAdmobJNI", "host hideAdmobJNI"}},
    };
    for (const auto& c : cases) {
        director->reset();
        trace.clear();
        startAt(c.house);
        wait(1.7);
        // Only calls that show an ad are counted, because a hide may come earlier, as it does
        // while the logo starts.
        size_t shown = 0;
        for (const std::string& call : trace.texts("host"))
            shown += call.rfind("show", 0) == 0 ? 1 : 0;
        EXPECT_EQ(shown, 0u) << c.house << ": nothing shown before 1.8 s";
        // Takes the time to 1.9 s, just past the 1.8 s at which the ad actions are due.
        wait(0.2);
        std::vector<std::string> calls;
        for (const std::string& line : trace.untimed()) {
            // The start-up call setPointSingle is also a host call but has nothing to do with ads,
            // so it is left out of the comparison.
            if (line.rfind("host ", 0) == 0 && line != "host setPointSingle")
                calls.push_back(line);
        }
        EXPECT_EQ(calls, c.calls) << c.house;
    }
}

}  // namespace
