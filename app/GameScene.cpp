/*
 * Hosts one house at a time and changes from one to the next inside the same scene.
 * initRoomContent builds a house from its HouseTable record as tagged children. setLoading starts
 * a change, delayUpdate or delayQuickUpdate covers the screen, and replaceLayer removes the tagged
 * children and calls initRoomContent again. The static gameScene lets the static methods reach the
 * live host, and _houseIndex tells every step which record to use.
 */
#include "app/GameScene.h"

#include "app/ADManager.h"
#include "app/GameMain.h"
#include "app/GameMediator.h"
#include "app/GameSoundManager.h"
#include "app/HouseHooks.h"
#include "app/HouseTable.h"
#include "app/MenuLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/render/PictureRelease.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

GameScene* GameScene::gameScene = nullptr;
// This changes as soon as setLoading is called, before the old house is removed. Between the tap
// and the build it therefore names the house to come, while _lastHouseIndex holds the one being
// left.
houseType GameScene::_houseIndex = houseNone;
float GameScene::menuOffY = 0;
bool GameScene::isSound = true;

namespace {

const engine::Size& winSize() { return engine::Director::getInstance()->getWinSize(); }

// The time a frame may spend reading the next house ahead, in milliseconds.
constexpr double kPreloadBudgetMs = 3;

// A lowered menu bar sits this share of the window height below its place.
constexpr float kMenuLoweredShare = 120.0f / 1024;

const bool kResetRegistered = [] {
    engine::ResetRegistry::add("GameScene", [] { GameScene::resetStatics(); });
    return true;
}();

}  // namespace

// Only pointers and flags are cleared, nothing is deleted. A host destroyed later leaves the new
// values alone, because its destructor compares gameScene with itself first.
void GameScene::resetStatics() {
    gameScene = nullptr;
    _houseIndex = houseNone;
    menuOffY = 0;
    isSound = true;
    GameMain::gameMainInstance = nullptr;
    ADManager::reset();
    GameSoundManager::_is_pause_sound = false;
}

engine::Scene* GameScene::createScene(houseType house, bool) {
    // The index is set first because create runs init, which builds the house that _houseIndex
    // names. If create fails, the scene is still returned, but without a host.
    _houseIndex = house;
    engine::Scene* scene = engine::Scene::create();
    if (GameScene* host = create()) {
        scene->addChild(host);
    }
    return scene;
}

// The offset is negative, as y grows upwards: a window 1024 high gives -120, one 2048 high gives
// -240.
void GameScene::fitMenuOffsetToWindow() { menuOffY = -winSize().height * kMenuLoweredShare; }

GameScene* GameScene::create() { return engine::createAutoreleased<GameScene>(); }

GameScene::~GameScene() {
    if (gameScene == this) {
        gameScene = nullptr;
    }
    // After onExit the pointer is null and this does nothing. It frees the sound manager of a host
    // that is destroyed without having exited.
    delete _soundManager;
}

bool GameScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    fitMenuOffsetToWindow();
    _soundManager = new GameSoundManager();

    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
    auto* keyListener = engine::EventListenerKeyboard::create();
    keyListener->onKeyPressed = [this](engine::KeyCode k, engine::Event* e) { onKeyPressed(k, e); };
    keyListener->onKeyReleased = [this](engine::KeyCode k, engine::Event* e) { onKeyReleased(k, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener, this);

    _isBackEnabled = false;
    _isBackPressed = false;
    // No house has this value, so it stands for having come from nowhere.
    _lastHouseIndex = static_cast<houseType>(-1);
    // initRoomContent reads this flag at its end, so it has to be false before the first build;
    // there is no loading curtain to take down yet.
    _isLoading = false;
    _loadingColorLayer = nullptr;
    _loadingBlackLayer = nullptr;
    _loadingSkeleton = nullptr;
    _biaoyangVector = {"biaoyang01.mp3", "biaoyang05.mp3", "biaoyang08.mp3", "biaoyang09.mp3",
                       "biaoyang11.mp3", "biaoyang13.mp3", "biaoyang16.mp3", "biaoyang17.mp3"};
    initRoomContent();
    return true;
}

void GameScene::onExit() {
    delete _soundManager;
    _soundManager = nullptr;
    engine::Layer::onExit();
}

// Building a house ------------------------------------------------------------------------------

void GameScene::armBackKey() {
    // Back stays dead for the first 2 s of a house. The tag lets setLoading stop the wait: for a
    // tap 1.5 s after the build, the action would otherwise enable the key again 0.5 s into the
    // change.
    auto* arm = engine::Sequence::create(engine::DelayTime::create(2),
                                         engine::CallFunc::create([this] { _isBackEnabled = true; }));
    arm->setTag(kTagBackKeyArm);
    runAction(arm);
}

// Runs for the first house from init and for each later one from replaceLayer, which has removed
// the previous house's children by then. The order of the steps matters, as later ones use what
// earlier ones made.
void GameScene::initRoomContent() {
    tula::HouseHooks::setCurrentListType(-1);
    gameScene = this;
    engine::Trace::emit("house", std::to_string(static_cast<int>(_houseIndex)));
    armBackKey();
    // The reading per frame is stopped before the preload is finished for this house, so no
    // further step runs on it afterwards.
    unschedule("housePreload");
    _preload.finish(HouseTable::recordOf(_houseIndex));
    engine::logText("initRoomContent 87");
    engine::TextureCache::getInstance()->addImage(kRewardBadgePicture);
    engine::logText("initRoomContent 91");
    GameOther::clearlistTouchingNode();

    _bgLayer = tula::HouseHooks::createBackground(_houseIndex);
    if (_bgLayer) {
        addChild(_bgLayer, 0, kTagBackground);
    }
    // The layout root comes before the mediator because buildHouseMediator takes the main layout
    // from GameMain::gameMainInstance.
    if (GameMain* layoutRoot = GameMain::create()) {
        addChild(layoutRoot, 0, kTagLayoutRoot);
    }
    const HouseRecord& house = HouseTable::recordOf(_houseIndex);
    GameMediator* mediator = buildHouseMediator(house);
    engine::logText("initRoomContent 225");
    if (house.menuBar) {
        createMenuLayer(house.nextButton, false);
    }
    addEffectLayer();
    if (mediator) {
        // Background, layout root and mediator share z-order 0 and are drawn in the order they
        // were added, so the mediator is on top of the two. The menu bar at 10 and the effects at
        // 11 stay above it although they were added earlier.
        addChild(mediator, 0);
    }
    engine::logText("initRoomContent 234");
    if (house.hasStoryCard()) {
        if (engine::Node* card = tula::HouseHooks::createStoryCard()) {
            addChild(card, 0, kTagStoryCard);
        }
    }
    engine::logText("initRoomContent 242");
    // Built: the old house's pictures that this one does not use go (those read ahead for it are
    // still held, for its activity); what was read ahead is the cache's now, until the next change.
    engine::releaseUnusedPictures();
    _preload.releaseHeld();
    // Only delayUpdate sets this flag. The first build and a quick change have no loading screen
    // and skip this step.
    if (_isLoading) {
        _isLoading = false;
        takeLoadingCurtainDown();
    }
}

// The house's mediator with its layout, page count, music and ad action, not yet added.
GameMediator* GameScene::buildHouseMediator(const HouseRecord& house) {
    GameMediator* mediator = house.createMediator ? house.createMediator() : nullptr;
    // Without a mediator the house also gets no music and no ad action from here, since both are
    // started further down.
    if (!mediator) {
        return nullptr;
    }
    engine::Node* layout = GameMain::gameMainInstance ? GameMain::gameMainInstance->_mainLayoutNode : nullptr;
    if (house.layoutCall == LayoutNodeCall::setPlayerNode) {
        mediator->setPlayerNode(layout);
    } else if (house.layoutCall == LayoutNodeCall::setReaderUINode) {
        mediator->setReaderUINode(layout);
    }
    if (house.pageCountOne) {
        tula::HouseHooks::setPageCountOne(mediator);
    }
    // The tag is what setLoading and replaceLayer find the mediator by, and initRoomContent adds
    // it without naming one.
    mediator->setTag(kTagMediator);
    if (house.music) {
        GameSoundManager::playBgSound(house.music);
    }
    scheduleAdAction(house);
    return mediator;
}

void GameScene::scheduleAdAction(const HouseRecord& house) {
    const HouseAdAction action = house.adAction;
    if (action == HouseAdAction::none) {
        return;
    }
    // The action is captured by value because the callback runs 1.8 s after this method has
    // returned. Every action other than none shows the banner, and bannerThenInterstitial adds the
    // interstitial after it.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.8f), engine::CallFunc::create([action] {
                                           ADManager::showBanner();
                                           if (action == HouseAdAction::bannerThenInterstitial) {
                                               ADManager::showAmobInterstial();
                                           }
                                       })));
}

void GameScene::addEffectLayer() {
    engine::Node* effectLayer = tula::HouseHooks::createFreshEffectLayer();
    if (effectLayer) {
        addChild(effectLayer, 11, kTagEffectLayer);
    }
}

void GameScene::takeLoadingCurtainDown() {
    // The loading screen is swapped for the house behind full black. The curtain waits 1 s and
    // fades in for 0.4 s, so it is opaque at 1.4 s, just when the colour layer and the skeleton
    // remove themselves. It has faded out again at 1.8 s.
    if (_loadingBlackLayer) {
        _loadingBlackLayer->runAction(
            engine::Sequence::create(engine::DelayTime::create(1), engine::FadeIn::create(0.4f),
                                     engine::FadeOut::create(0.4f), engine::RemoveSelf::create()));
    }
    if (_loadingColorLayer) {
        _loadingColorLayer->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.4f), engine::RemoveSelf::create()));
    }
    if (_loadingSkeleton) {
        _loadingSkeleton->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.4f), engine::RemoveSelf::create()));
    }
    // The nodes remove themselves later through their own actions, so the host lets go of them now
    // rather than keep pointers to nodes that will be gone.
    _loadingBlackLayer = nullptr;
    _loadingColorLayer = nullptr;
    _loadingSkeleton = nullptr;
}

// Changing house ------------------------------------------------------------------------------------

void GameScene::setLoading(engine::Node* parent, houseType house, float delay, bool quick) {
    // Starts a change of house and returns at once; the removal and the build follow from
    // scheduled calls. Without a live host nothing happens and _houseIndex keeps its value.
    GameScene* host = gameScene;
    if (!host) {
        return;
    }
    if (engine::Node* mediator = host->getChildByTag(kTagMediator)) {
        // The old mediator stays on screen during the delay, but without listeners it can no
        // longer react to touches and start something else.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(mediator);
    }
    host->stopActionByTag(kTagBackKeyArm);
    host->_isBackEnabled = false;
    // A key that went down before the loading must not act when it comes up during it.
    host->_isBackPressed = false;
    // The delay comes on top of each path's own time. With a delay of 0.5 s the quick path
    // replaces the house after 0.5 + 0.4 = 0.9 s, the other after 0.5 + 1.9 = 2.4 s.
    if (quick) {
        host->scheduleOnce([host](float dt) { host->delayQuickUpdate(dt); }, delay, "delayQuickUpdate");
    } else {
        host->scheduleOnce([host](float dt) { host->delayUpdate(dt); }, delay, "delayUpdate");
    }
    // The old index is saved before it is overwritten, and startPreload comes last because it
    // reads the new one.
    host->_lastHouseIndex = _houseIndex;
    _houseIndex = house;
    host->_loadingParent = parent ? parent : host;
    host->startPreload();
}

// The next house is read a little every frame from the tap until its build.
void GameScene::startPreload() {
    _preload.start(HouseTable::recordOf(_houseIndex));
    schedule(
        [this](float) {
            // A false result means nothing is left to read, and the task then removes itself. At
            // 60 frames a second the 1.9 s before a normal build are 114 frames, which at 3 ms
            // each allow about 342 ms of reading.
            if (!_preload.step(kPreloadBudgetMs)) {
                unschedule("housePreload");
            }
        },
        "housePreload");
}

void GameScene::addBlackCurtain(engine::Node* parent, bool keep) {
    engine::LayerColor* black =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), winSize().width, winSize().height);
    parent->addChild(black, 100);
    // The colour is opaque but the layer starts at opacity 0, so the fade in begins from a clear
    // screen.
    black->setOpacity(0);
    if (keep) {
        black->runAction(engine::Sequence::create(engine::FadeIn::create(0.4f), engine::FadeOut::create(0.4f)));
        // A kept curtain stays in place, fully transparent, after this first flash.
        // takeLoadingCurtainDown uses the same layer for the second one.
        _loadingBlackLayer = black;
    } else {
        // Nobody takes the quick flash down later, so it goes once it has faded out.
        black->runAction(engine::Sequence::create(engine::FadeIn::create(0.4f), engine::FadeOut::create(0.4f),
                                                  engine::RemoveSelf::create()));
    }
}

void GameScene::addLoadingScreen(engine::Node* parent) {
    _loadingColorLayer =
        engine::LayerColor::create(engine::Color4B(255, 223, 114, 255), winSize().width, winSize().height);
    parent->addChild(_loadingColorLayer, 99);
    // The screen stays hidden for 0.4 s, the time the curtain at z-order 100 needs to turn black.
    // It appears behind full black and is uncovered as the curtain fades out.
    _loadingColorLayer->setVisible(false);
    _loadingColorLayer->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::Show::create()));

    engine::Vec2 centre(winSize().width * 0.5f, winSize().height * 0.5f);
    _loadingSkeleton = GameOther::create_skeleton(parent, "loading_1", "daiji", centre, true);
    _loadingSkeleton->setLocalZOrder(99);
    _loadingSkeleton->setVisible(false);
    _loadingSkeleton->setScale(GameOther::getWindowSmallScale());
    _loadingSkeleton->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::Show::create()));
}

void GameScene::delayUpdate(float) {
    setMenuButtonScaleToNone();
    ADManager::hideBanner();
    _isLoading = true;
    addBlackCurtain(_loadingParent, true);
    addLoadingScreen(_loadingParent);
    // The curtain has come and gone after 0.8 s, which leaves the loading screen in plain view for
    // 1.1 s before the build holds up the frame.
    scheduleOnce([this](float dt) { replaceUpdate(dt); }, 1.9f, "replaceUpdate");
}

void GameScene::delayQuickUpdate(float) {
    setMenuButtonScaleToNone();
    ADManager::hideBanner();
    addBlackCurtain(_loadingParent, false);
    // At 0.4 s the quick curtain is fully black, so the exchange happens behind it and the fade
    // out reveals the new house.
    scheduleOnce([this](float dt) { replaceUpdate(dt); }, 0.4f, "replaceUpdate");
}

void GameScene::replaceUpdate(float) { replaceLayer(); }

// Takes the old house apart by its tags and builds the next one in the same call, so no frame is
// drawn between the two.
void GameScene::replaceLayer() {
    // The frame figures report the house's build apart from the frames of play.
    engine::Director::getInstance()->markLoadingFrame();
    GameSoundManager::stopAllEffect();
    engine::Node* background = getChildByTag(kTagBackground);
    engine::Node* mediator = getChildByTag(kTagMediator);
    engine::Node* layoutRoot = getChildByTag(kTagLayoutRoot);
    engine::Node* menu = getChildByTag(kTagMenu);
    engine::Node* effectLayer = getChildByTag(kTagEffectLayer);
    engine::Node* storyCard = getChildByTag(kTagStoryCard);
    engine::logText("replaceLayer 334");
    removeHouseChild(background);
    // The removal may have destroyed the background, so the pointer is cleared before anything can
    // use it.
    _bgLayer = nullptr;
    engine::logText("replaceLayer 336");
    removeHouseChild(mediator);
    engine::logText("replaceLayer 338");
    removeHouseChild(layoutRoot);
    engine::logText("replaceLayer 340");
    if (menu && _menuLayer) {
        removeChild(_menuLayer);
        _menuLayer = nullptr;
    }
    engine::logText("replaceLayer 342");
    removeHouseChild(effectLayer);
    engine::logText("replaceLayer 344");
    removeHouseChild(storyCard);
    engine::logText("replaceLayer 347");
    initRoomContent();
}

void GameScene::removeHouseChild(engine::Node* child) {
    // Not every house has every child, a story card for instance, so a failed lookup by tag is
    // normal here.
    if (child) {
        removeChild(child);
    }
}

// Back key ------------------------------------------------------------------------------------------

void GameScene::onKeyPressed(engine::KeyCode, engine::Event*) {
    // A press counts only if it begins while the key is enabled. One that goes down 1.9 s after
    // the build and comes up at 2.1 s is ignored.
    if (_isBackEnabled) {
        _isBackPressed = true;
    }
}

void GameScene::onKeyReleased(engine::KeyCode code, engine::Event*) {
    if (!_isBackPressed) {
        return;
    }
    if (getParent() && getParent()->getChildByTag(kTagScreenshot)) {
        return;
    }
    // Releasing any key ends the press, but only the back key goes on to act.
    _isBackPressed = false;
    if (code != engine::KeyCode::KEY_BACK) {
        return;
    }
    GameSoundManager::stopAllEffect();
    // Back climbs one level at a time: other houses lead to houseStreetReturn, that one leads to
    // houseStreet, and houseStreet itself asks whether to leave the app.
    if (_houseIndex == houseStreet) {
        ADManager::showAlert();
    } else if (_houseIndex == houseStreetReturn) {
        // Set ahead of the change so that setLoading records houseStreet, not houseStreetReturn,
        // as the last house.
        _houseIndex = houseStreet;
        leaveForStreet(houseStreet);
    } else {
        leaveForStreet(houseStreetReturn);
    }
}

void GameScene::leaveForStreet(houseType house) {
    // This ends the actions running on the host itself. The change that follows is not affected,
    // as setLoading times it with scheduleOnce and not with an action.
    stopAllActions();
    setLoading(gameScene, house, kUsualLoadingDelay, false);
}

bool GameScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Menu bar ------------------------------------------------------------------------------------------

void GameScene::createMenuLayer(bool nextButton, bool backButton) {
    _menuNextButton = nextButton;
    _menuBackButton = backButton;
    _menuLayer = MenuLayer::create();
    addChild(_menuLayer, 10, kTagMenu);
    _menuLayer->_isLowered = HouseTable::recordOf(_houseIndex).menuLowered;
    _menuLayer->menuButton(nullptr, false, nextButton, backButton);
}

void GameScene::setMenuButtonVisiable(bool visible) {
    // Houses whose record has no menu bar leave _menuLayer null, and callers need not check for
    // that.
    if (gameScene && gameScene->_menuLayer) {
        gameScene->_menuLayer->setVisible(visible);
    }
}

namespace {

// The width as drawn: a picture 100 wide at scale 0.8 counts as 80.
float buttonWidth(engine::Sprite* button) { return button->getContentSize().width * button->getScaleX(); }

void moveToggleIn(engine::Sprite* toggle) {
    engine::Vec2 home = toggle->getPosition();
    // One full drawn width left of the edge hides the toggle whether its anchor is at its middle
    // or at its right side. The resting place is read first, as it is the target of the move.
    toggle->setPositionX(-buttonWidth(toggle));
    toggle->runAction(engine::EaseBackOut::create(engine::MoveTo::create(0.3f, home)));
}

void moveRightButtonIn(engine::Sprite* button) {
    engine::Vec2 home = button->getPosition();
    button->setPositionX(winSize().width + buttonWidth(button));
    // The wait of 0.2 s lets the toggle on the left set off first.
    button->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                               engine::EaseBackOut::create(engine::MoveTo::create(0.3f, home))));
}

engine::Action* moveOutAndBack(engine::Sprite* button, float toX) {
    engine::Vec2 home = button->getPosition();
    // The button is hidden before it jumps back, so the jump is not seen. It has to go back
    // because the next move in takes the button's current position as its resting place.
    return engine::Sequence::create(engine::EaseBackIn::create(engine::MoveTo::create(0.3f, engine::Vec2(toX, home.y))),
                                    engine::Hide::create(),
                                    engine::CallFunc::create([button, home] { button->setPosition(home); }));
}

void moveToggleOut(engine::Sprite* toggle) { toggle->runAction(moveOutAndBack(toggle, -buttonWidth(toggle))); }

void moveRightButtonOut(engine::Sprite* button) {
    button->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                               moveOutAndBack(button, winSize().width + buttonWidth(button))));
}

}  // namespace

void GameScene::setMenuButtonMoveInOrOut(bool moveIn) {
    if (!gameScene || !gameScene->_menuLayer) {
        return;
    }
    // Each of these sprites can be null, so each is checked before it is moved.
    engine::Sprite* rightButtons[] = {MenuLayer::backMenuSprite, MenuLayer::_backMenuSprite};
    if (MenuLayer::XMenuSprite) {
        moveIn ? moveToggleIn(MenuLayer::XMenuSprite) : moveToggleOut(MenuLayer::XMenuSprite);
    }
    for (engine::Sprite* button : rightButtons) {
        if (button) {
            moveIn ? moveRightButtonIn(button) : moveRightButtonOut(button);
        }
    }
}

void GameScene::setMenuButtonScaleToNone() {
    engine::Sprite* next = MenuLayer::_backMenuSprite;
    if (!gameScene || !gameScene->_menuLayer || !next || !next->isVisible()) {
        return;
    }
    float scale = next->getScaleX();
    // The scale is put back once the button is hidden; otherwise it would still have size 0 when
    // it is next shown.
    next->runAction(engine::Sequence::create(engine::EaseBackIn::create(engine::ScaleTo::create(0.3f, 0)),
                                             engine::Hide::create(),
                                             engine::CallFunc::create([next, scale] { next->setScale(scale); })));
}

// Popup backdrop and praise ----------------------------------------------------------------------------

void GameScene::setBlackBgLayer(engine::Node* parent) {
    if (!gameScene || !parent) {
        return;
    }
    setMenuButtonVisiable(false);
    const engine::Size frame = winSize();
    // Twice the window and shifted by half of it: for 768 by 1024 the backdrop is 1536 by 2048 at
    // (-384, -512). Under a parent at the origin that leaves half a window to spare on each side,
    // so it still covers the screen if the parent moves by less than that.
    engine::LayerColor* backdrop =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), frame.width * 2, frame.height * 2);
    backdrop->setName("noclick");
    backdrop->setPosition(-frame.width / 2, -frame.height / 2);
    parent->addChild(backdrop);
    gameScene->_blackBgLayer.reset(backdrop);
    backdrop->setOpacity(0);
    backdrop->runAction(engine::FadeTo::create(0.5f, 200));
}

void GameScene::removeBlackBgLayer() {
    if (!gameScene) {
        return;
    }
    engine::LayerColor* backdrop = gameScene->_blackBgLayer.get();
    // A backdrop that is still fading in is left alone: a call within its first 0.5 s changes
    // nothing, and the menu bar stays hidden too.
    if (!backdrop || backdrop->getNumberOfRunningActions() > 0) {
        return;
    }
    setMenuButtonVisiable(true);
    backdrop->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 0), engine::RemoveSelf::create()));
    // Letting go at once means a second call finds no backdrop and cannot start another fade.
    gameScene->_blackBgLayer.reset();
}

void GameScene::playBiaoYangMp3() {
    if (!gameScene || gameScene->_biaoyangVector.empty()) {
        return;
    }
    const auto& voices = gameScene->_biaoyangVector;
    // The upper bound is one less than the count, so eight voices give an index from 0 to 7. An
    // empty list has returned above, as its bound would be -1.
    int index = engine::randomInt(0, static_cast<int>(voices.size()) - 1);
    GameSoundManager::playEffect(voices[static_cast<size_t>(index)]);
}
