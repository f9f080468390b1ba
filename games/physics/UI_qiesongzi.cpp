/*
 * Runs the screen of the slicing game from its instructions to its result. A tap on the start
 * button leads through daojishi's countdown to startGame, which adds the fruit layer and a tick
 * each second. The ticks lower remainingSeconds until it is negative, and then the result dialog
 * opens and its OK button closes the game. While play is on, touches go to the fruit layer and
 * also draw a blade trail, whose movement is cast as rays into the physics world to find the cuts.
 * The phase field decides which of these inputs count.
 */
#include "games/physics/UI_qiesongzi.h"

#include "app/ADManager.h"
#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/ResetRegistry.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "games/physics/Blade.h"
#include "games/physics/FruitLayer.h"
#include "games/physics/RaycastCallback.h"
#include "games/physics/SliceDigits.h"
#include "state/CommonAssets.h"
#include "state/DesignPoints.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

UI_qiesongzi* UI_qiesongzi::cutInstance = nullptr;

namespace {

// The flag exists for its initialiser, which registers the reset of cutInstance during static
// initialisation.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("UI_qiesongzi", [] { UI_qiesongzi::cutInstance = nullptr; });
    return true;
}();

constexpr int kBladeZ = 100;
constexpr int kLayoutZ = 2;
// An untouched panel; any other opacity means its start button was pressed.
constexpr int kOpaque = 255;
}  // namespace

UI_qiesongzi* UI_qiesongzi::create() { return engine::createAutoreleased<UI_qiesongzi>(); }

UI_qiesongzi::~UI_qiesongzi() {
    // A newer screen may already have put itself in cutInstance, so the pointer is cleared only if
    // it still refers to this one.
    if (cutInstance == this) {
        cutInstance = nullptr;
    }
}

// The screen is built first, so its children are already attached when the base class enters.
void UI_qiesongzi::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

void UI_qiesongzi::onExit() {
    // castSwipeRays tests for this object and casts nothing once it is gone.
    raycastCallback.reset();
    if (cutInstance == this) {
        cutInstance = nullptr;
    }
    ButtonMediator::onExit();
}

void UI_qiesongzi::onRun() {
    ButtonMediator::instance = this;
    cutInstance = this;
    cutThisSwipe = false;
    raycastCallback = std::make_unique<RaycastCallback>();
    songziCount = 0;
    popRemainder = 0;
    remainingSeconds = kStartSeconds;
    engine::Node* layout =
        GameReaderManager::getNodeReaderFile("qiesongzi.csb", LayoutAlign::center, ScaleRule::smallScale);
    if (layout) {
        addChild(layout, kLayoutZ);
        setReaderUINode(layout);
    }
    initSprites();
    engine::Texture2D* streak = engine::TextureCache::getInstance()->addImage("streak.png");
    // beginSwipe picks a blade whose path is empty, so with three of them a new trail can start
    // while earlier ones still hold points.
    for (int i = 0; i < 3; ++i) {
        Blade* blade = Blade::createWithMaximumPoint(kBladePoints);
        blade->setAutoDim(false);
        blade->setTexture(streak);
        addChild(blade, kBladeZ);
        blades.emplace_back(blade);
    }
    if (MenuLayer::_backMenuSprite) {
        MenuLayer::_backMenuSprite->setVisible(false);
    }
    // Shows the full starting time before play and already takes one second off, so the first tick
    // after startGame shows kStartSeconds minus 1. The argument is not used.
    setDaojishi(0);
}

void UI_qiesongzi::initSprites() {
    sparkle = engine::ParticleSystem::create("blade_sparkle.plist");
    if (sparkle) {
        addChild(sparkle, kBladeZ);
        // Kept quiet until beginSwipe restarts it at the finger.
        sparkle->stopSystem();
    }
}

engine::Node* UI_qiesongzi::layoutNode(const std::string& name) const {
    return readerUINode ? readerUINode->findDescendantByName(name) : nullptr;
}

void UI_qiesongzi::decorate(const std::string& name, const engine::Vec2& position) {
    SpineNode* skeleton = GameOther::create_skeleton(readerUINode, name, "donghua", position, true);
    if (!skeleton) {
        return;
    }
    skeleton->setAnimation(0, "donghua", true);
    // Every completed animation picks the next: one time in six "donghua", otherwise "daiji". The
    // follow-ups do not loop, so each one ends and brings the listener back for another draw.
    skeleton->setCompleteListener([skeleton](engine::TrackEntry*) {
        skeleton->setAnimation(0, engine::randomInt(0, 5) == 0 ? "donghua" : "daiji", false);
    });
}

void UI_qiesongzi::initUI() {
    if (engine::Node* panel = layoutNode("shuomingkuang")) {
        panel->setVisible(true);
        panel->setScale(0);
        panel->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.5, 1)));
    }
    decorate("zhuangshi_xing", engine::Vec2(291, 515));
    decorate("zhuangshi_xin", engine::Vec2(622, 547));
}

// Buttons -------------------------------------------------------------------------------------------

// The button's own click and the press effect, which clicks as well.
void UI_qiesongzi::pressButton(engine::Node* button) {
    GameSoundManager::playEffect(kButtonup1Sound);
    GameOther::anniuEffect1(button);
}

bool UI_qiesongzi::pressStart(const engine::Vec2& l) {
    engine::Node* panel = layoutNode("shuomingkuang");
    engine::Node* button = panel ? panel->findDescendantByName("start_qiesongzi") : nullptr;
    // The panel's opacity doubles as the pressed flag: the first accepted tap changes it, so
    // further taps are refused while the panel shrinks away.
    if (!button || panel->getOpacity() != kOpaque || !GameOther::getIsClickNode(button, l, false, false)) {
        return false;
    }
    panel->setOpacity(kStartPressedOpacity);
    pressButton(button);
    for (auto [name, delay] : {std::pair<const char*, float>{"daojishizhong", 0.5f}, {"songzikuang", 0.8f}}) {
        engine::Node* box = layoutNode(name);
        if (box) {
            // The distance to slide comes from the box's first child; a box without children gets
            // 0.
            const float width = box->getChildren().empty() ? 0 : box->getChildren().front()->getContentSize().width;
            GameOther::nodeEaseMoveInOrOut(box, false, true, delay, width);
        }
    }
    // The countdown begins 0.8 seconds after the tap. The panel removes itself last because this
    // sequence runs on it and would end with it.
    panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3), engine::EaseBackIn::create(engine::ScaleTo::create(0.5, 0)),
        engine::CallFunc::create([this] { daojishi(); }), engine::RemoveSelf::create()));
    return true;
}

bool UI_qiesongzi::pressOk(const engine::Vec2& l) {
    engine::Node* dialog = layoutNode("duihuakuang");
    engine::Node* button = dialog ? dialog->findDescendantByName("ok_qiesongzi") : nullptr;
    // Setting the phase to leaving makes this test refuse a second tap during the closing
    // animation, so the hand-over and the advert happen once.
    if (phase == SlicePhase::leaving || !button || !dialog->isVisible() ||
        !GameOther::getIsClickNode(button, l, false, false)) {
        return false;
    }
    phase = SlicePhase::leaving;
    pressButton(button);
    // The dialog is gone after 0.8 seconds, the advert call follows 0.25 seconds later, and the
    // dialog is removed after that.
    dialog->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3), engine::EaseBackIn::create(engine::ScaleTo::create(0.5, 0)),
        engine::CallFunc::create([] {
            const bool fromArchery = GameScene::gameScene && GameScene::gameScene->_lastHouseIndex == houseArchery;
            if (!fromArchery) {
                handOvers().archeryGuided = true;
            }
        }),
        engine::DelayTime::create(0.25), engine::CallFunc::create([] { ADManager::showCBInterstial(); }),
        engine::RemoveSelf::create()));
    return true;
}

// Intro ---------------------------------------------------------------------------------------------

void UI_qiesongzi::daojishi() {
    engine::Node* root = readerUINode ? readerUINode : this;
    std::vector<engine::Sprite*> digits;
    for (const char* file :
         {"daojishi3_pingbi_zhizuo.png", "daojishi2_pingbi_zhizuo.png", "daojishi1_pingbi_zhizuo.png"}) {
        engine::Sprite* digit = engine::Sprite::create(file);
        digit->setPosition(kDesignCentre);
        digit->setVisible(false);
        root->addChild(digit);
        digits.push_back(digit);
    }
    auto show = [](engine::Sprite* digit) {
        digit->setVisible(true);
        GameSoundManager::playEffect("time.mp3");
    };
    // Runs next when the digit has shrunk to nothing, before the digit removes itself. The outer
    // sequence does not wait for this, so the 0.2 seconds overlap its following delay.
    auto shrinkThen = [](engine::Sprite* digit, std::function<void()> next) {
        digit->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2, 0), engine::CallFunc::create(next),
                                                  engine::RemoveSelf::create()));
    };
    engine::Sprite* three = digits[0];
    engine::Sprite* two = digits[1];
    engine::Sprite* one = digits[2];
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1), engine::CallFunc::create([=] { show(three); }), engine::DelayTime::create(1),
        engine::CallFunc::create([=] { shrinkThen(three, [=] { show(two); }); }), engine::DelayTime::create(1),
        engine::CallFunc::create([=] { shrinkThen(two, [=] { show(one); }); }), engine::DelayTime::create(0.5),
        engine::CallFunc::create([] { GameSoundManager::playEffect("readygo.mp3"); }), engine::DelayTime::create(0.5),
        engine::CallFunc::create([=] { shrinkThen(one, [this] { startGame(); }); })));
}

void UI_qiesongzi::startGame() {
    phase = SlicePhase::playing;
    fruitLayer = FruitLayer::create();
    // Added without a z-order, so it stays below the layout and the blades, which have theirs set
    // explicitly.
    addChild(fruitLayer);
    schedule([this](float dt) { setDaojishi(dt); }, 1.0f, kTickKey);
    scheduleUpdate();
}

// Clock, counter and result ------------------------------------------------------------------------

// Each tick past the end comes here again; a tapped OK stays tapped.
void UI_qiesongzi::finish() {
    if (!isFinished()) {
        phase = SlicePhase::finished;
    }
}

void UI_qiesongzi::setDigit(engine::Node* parent, const std::string& child, const std::string& picture) {
    // A missing parent, a missing child and a child that is not a sprite all end as null here and
    // leave the picture unchanged.
    auto* digit = dynamic_cast<engine::Sprite*>(parent ? parent->getChildByName(child) : nullptr);
    if (digit) {
        digit->setTexture(picture);
    }
}

void UI_qiesongzi::showCounter(const std::string& box, int value) {
    engine::Node* parent = layoutNode(box);
    setDigit(parent, "shiweishu_daojishizhong", counterTensPicture(value));
    setDigit(parent, "geweishu_daojishizhong", counterOnesPicture(value));
}

// Shows the time left and then lowers it, so 0 stays visible for a whole tick: from 2 the ticks
// show 2, 1 and 0, and the fourth ends the game. The tick stays scheduled afterwards, so the
// ending branch has to bear being repeated.
void UI_qiesongzi::setDaojishi(float) {
    if (remainingSeconds < 0) {
        finish();
        showResult();
        if (fruitLayer) {
            fruitLayer->stopAllActions();
        }
        return;
    }
    showCounter("daojishizhong", remainingSeconds);
    --remainingSeconds;
}

// A negative count leaves the counter as it is; a fraction is cut off, and a count above 99 shows
// as 99.
void UI_qiesongzi::setSongziCount(float count) {
    if (count < 0) {
        return;
    }
    showCounter("songzikuang", static_cast<int>(count));
}

void UI_qiesongzi::showResult() {
    engine::Node* dialog = layoutNode("duihuakuang");
    // The dialog's visibility marks the result as shown, which keeps later ticks from repeating
    // the effect, the sound and the animation.
    if (!dialog || dialog->isVisible()) {
        return;
    }
    GameOther::create_particle(readerUINode, kFirespreadEffect, kDesignCentre, 1, "");
    GameSoundManager::playEffect(kPraise2Sound);
    // The full count is handed over, while the dialog is limited to two digits: 120 nuts pass on
    // 120 and show 99.
    handOvers().archeryArrows = songziCount;
    const int shown = shownValue(songziCount);
    if (engine::Node* tens = dialog->getChildByName("shiweishuzi")) {
        // Below ten the tens digit is hidden, so 7 nuts read as 7 and not 07.
        tens->setVisible(shown / 10 != 0);
        setDigit(dialog, "shiweishuzi", resultDigitPicture(shown / 10));
    }
    setDigit(dialog, "geweishuzi", resultDigitPicture(shown % 10));
    engine::Node* ok = dialog->getChildByName("ok_qiesongzi");
    // The OK button stays hidden for the 0.5 seconds in which the dialog grows, then grows in by
    // itself.
    if (ok) {
        ok->setVisible(false);
    }
    dialog->setLocalZOrder(1);
    dialog->setVisible(true);
    dialog->setScale(0);
    dialog->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5, 1), engine::CallFunc::create([ok] {
                                                   if (ok) {
                                                       ok->setVisible(true);
                                                       ok->setScale(0);
                                                       ok->runAction(engine::ScaleTo::create(0.5, 1));
                                                   }
                                               })));
}

// Touches -------------------------------------------------------------------------------------------

bool UI_qiesongzi::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 l = touch->getLocation();
    // The buttons are tried before the phase test because both are used outside play: start before
    // it and OK after it. The result is true only for a touch that begins a swipe.
    if (pressStart(l) || pressOk(l)) {
        return false;
    }
    if (!isPlaying()) {
        return false;
    }
    if (fruitLayer) {
        fruitLayer->onTouchBeganVirtual(touch);
    }
    beginSwipe(l);
    return true;
}

void UI_qiesongzi::onTouchMovedVirtual(engine::Touch* touch) {
    if (!isPlaying()) {
        return;
    }
    if (fruitLayer) {
        fruitLayer->onTouchMovedVirtual(touch);
    }
    if (currentBlade) {
        moveSwipe(touch->getLocation());
    }
}

// A swipe ends its trail even when mud or the end of time stopped play during it, but only a swipe
// in play sounds its miss; a touch the menu bar took while play is off makes no sound.
void UI_qiesongzi::onTouchEndedVirtual(engine::Touch* touch) {
    if (isPlaying() && fruitLayer) {
        fruitLayer->onTouchEndedVirtual(touch);
    } else {
        // Outside play the fruit layer does not hear of the touch's end, so the cut mark is
        // cleared here and cannot carry over into the next swipe.
        cutThisSwipe = false;
    }
    if (currentBlade) {
        endSwipe();
    }
}

void UI_qiesongzi::beginSwipe(const engine::Vec2& l) {
    swipeStart = l;
    swipeEnd = l;
    for (const engine::RefPtr<Blade>& blade : blades) {
        // A blade that still has points on its path is showing an earlier trail and is passed
        // over.
        if (blade->getPath().empty()) {
            currentBlade = blade.get();
            break;
        }
    }
    if (currentBlade) {
        currentBlade->pushEx(l);
    }
    if (sparkle) {
        sparkle->setPosition(l);
        sparkle->resetSystem();
    }
}

// Needs currentBlade to be set, which onTouchMovedVirtual checks before calling.
void UI_qiesongzi::moveSwipe(const engine::Vec2& l) {
    swipeEnd = l;
    currentBlade->pushEx(l);
    const engine::Vec2 d(swipeStart.x - swipeEnd.x, swipeStart.y - swipeEnd.y);
    // Compares squared lengths, so rays are cast once the finger is more than 5 points from
    // swipeStart. Shorter moves leave swipeStart in place and add up: a move of (3, 4) gives
    // exactly 25 and still waits.
    if (d.x * d.x + d.y * d.y > 25) {
        castSwipeRays();
        swipeStart = swipeEnd;
    }
    if (sparkle) {
        sparkle->setPosition(l);
    }
}

void UI_qiesongzi::castSwipeRays() {
    b2World* world = FruitLayer::runningWorld();
    if (!world || !raycastCallback) {
        return;
    }
    // Converts points to metres and must agree with PolygonSprite::kPointsPerMetre, or the rays
    // would miss the sprites seen on screen.
    const float k = 1.0f / 32.0f;
    const b2Vec2 a(swipeStart.x * k, swipeStart.y * k);
    const b2Vec2 b(swipeEnd.x * k, swipeEnd.y * k);
    // Box2D reports a polygon where a ray enters it and not where it leaves, nor when the ray
    // starts inside. The second ray runs backwards and so finds the far side. A sprite wider than
    // one segment gets its entry from an early segment and its exit from a later one.
    world->RayCast(raycastCallback.get(), a, b);
    world->RayCast(raycastCallback.get(), b, a);
}

// Needs currentBlade to be set, as onTouchEndedVirtual makes sure; it runs even if play stopped
// during the swipe.
void UI_qiesongzi::endSwipe() {
    currentBlade->willPop = true;
    clearSlices();
    if (sparkle) {
        sparkle->stopSystem();
    }
}
