/*
 * Schedules and launches the sliceable sprites in a Box2D world that is built on entering and
 * destroyed on leaving. onRun makes the world first and then queues the waves and clocks as
 * delayed actions on this layer. A wave picks its kinds and queues one addSprite call for each,
 * which loads the sprite, lists it in _cache and gives its body a speed. The world owns the bodies
 * while sprites merely point to them, so body pointers are cleared whenever bodies are destroyed.
 */
#include "games/physics/FruitLayer.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "games/physics/Blade.h"
#include "games/physics/PolygonSprite.h"
#include "games/physics/SliceKinds.h"
#include "games/physics/UI_qiesongzi.h"
#include "state/GameOther.h"

FruitLayer* FruitLayer::instance = nullptr;

namespace {
constexpr float kGravity = -10.0f;
constexpr int kMargin = 300;
}  // namespace

FruitLayer* FruitLayer::create() { return engine::createAutoreleased<FruitLayer>(); }

FruitLayer::~FruitLayer() {
    if (instance == this) {
        instance = nullptr;
    }
    destroyWorld();
}

void FruitLayer::onEnter() {
    instance = this;
    onRun();
    engine::Layer::onEnter();
}

void FruitLayer::onExit() {
    // Another layer may have entered already; its pointer must survive this one's exit.
    if (instance == this) {
        instance = nullptr;
    }
    destroyWorld();
    engine::Layer::onExit();
}

// Sprites that outlive the world keep no pointer into it.
void FruitLayer::destroyWorld() {
    for (const engine::RefPtr<PolygonSprite>& sprite : _cache) {
        sprite->body = nullptr;
    }
    _cache.clear();
    // Deleting the world frees its bodies too, so the sprites' pointers had to be cleared while
    // _cache still listed them.
    delete _world;
    _world = nullptr;
}

void FruitLayer::onRun() {
    initPhysics();
    spriteLogic();
}

void FruitLayer::initPhysics() {
    destroyWorld();
    _world = new b2World(b2Vec2(0, kGravity));
    _world->SetAllowSleeping(true);
    _world->SetContinuousPhysics(true);
}

void FruitLayer::spriteLogic() {
    // Counted from the start of the game, not from the wave before. After 14 gaps of 2 to 4 s the
    // last wave falls between 29 and 58 s.
    double at = engine::randomReal(1, 2);
    for (int k = 1; k <= kWaves; ++k) {
        if (k > 1) {
            at += engine::randomInt(2, 4);
        }
        runAction(engine::Sequence::create(engine::DelayTime::create(at),
                                           engine::CallFunc::create([this] { randomSprite(); })));
    }
    const int clocks = engine::randomInt(1, 2);
    runAction(engine::Sequence::create(engine::DelayTime::create(engine::randomInt(10, 20)),
                                       engine::CallFunc::create([this] { addSprite(SliceKind::clock); })));
    if (clocks == 2) {
        runAction(engine::Sequence::create(engine::DelayTime::create(engine::randomInt(20, 30)),
                                           engine::CallFunc::create([this] { addSprite(SliceKind::clock); })));
    }
}

std::vector<SliceKind> FruitLayer::planWave() {
    const int n = engine::randomInt(1, 3);
    std::vector<SliceKind> kinds;
    // Repeated kinds are drawn again, so the loop needs at least three different wave kinds to be
    // sure to end.
    while (static_cast<int>(kinds.size()) < n) {
        const SliceKind kind = kSliceKinds[static_cast<size_t>(engine::randomInt(0, kWaveKinds - 1))].kind;
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

void FruitLayer::randomSprite() {
    double d = 0;
    for (SliceKind kind : planWave()) {
        // The delays add up, which spaces the throws: the third kind of a wave comes 1.5 to 4.5 s
        // after its start.
        d += engine::randomReal(0.5, 1.5);
        runAction(engine::Sequence::create(engine::DelayTime::create(d),
                                           engine::CallFunc::create([this, kind] { addSprite(kind); })));
    }
}

// Throws lean towards the middle: in a window 1000 wide x is 300 to 700, where 400 flies right and
// 500 or more flies left. The window must be at least 600 wide, or the range for x turns around.
// With bigScale 1 the upward speed is 400 to 452.
FruitLayer::Throw FruitLayer::planThrow(int windowWidth, float bigScale) {
    Throw t{};
    t.x = engine::randomInt(kMargin, windowWidth - kMargin);
    t.vx = t.x < windowWidth / 2 ? engine::randomInt(100, 305) : engine::randomInt(-300, -105);
    t.vy = engine::randomInt(static_cast<int>(bigScale * 400), static_cast<int>(bigScale * 452.5f));
    return t;
}

PolygonSprite* FruitLayer::addSprite(SliceKind kind) {
    // Without a world there is nothing to hold a body, so a throw that comes due then is dropped.
    if (!_world) {
        return nullptr;
    }
    const int w = static_cast<int>(engine::Director::getInstance()->getWinSize().width);
    const Throw t = planThrow(w, GameOther::getWindowBigScale());
    const float scale = GameOther::getWindowSmallScale();
    PolygonSprite* sprite = loadSliceKind(_world, scale, kind);
    if (!sprite) {
        return nullptr;
    }
    sprite->activateCollisions();
    addChild(sprite, 1);
    _cache.emplace_back(sprite);
    sprite->setPosition(engine::Vec2(static_cast<float>(t.x), 0));
    // Box2D wants metres per second, so the planned speeds are divided by the points per metre.
    sprite->body->SetLinearVelocity(b2Vec2(static_cast<float>(t.vx) / PolygonSprite::kPointsPerMetre,
                                           static_cast<float>(t.vy) / PolygonSprite::kPointsPerMetre));
    sprite->body->SetAwake(true);
    GameSoundManager::playEffect("tossfruit.mp3");
    return sprite;
}

void FruitLayer::removeSprite(PolygonSprite* sprite) {
    // The list and the scene both let go of the sprite below; this reference keeps it valid to the
    // last line.
    engine::RefPtr<PolygonSprite> keep(sprite);
    _cache.erase(std::remove_if(_cache.begin(), _cache.end(),
                                [sprite](const engine::RefPtr<PolygonSprite>& s) { return s.get() == sprite; }),
                 _cache.end());
    if (sprite->body && _world) {
        _world->DestroyBody(sprite->body);
    }
    sprite->body = nullptr;
    sprite->removeFromParent();
}

bool FruitLayer::onTouchBeganVirtual(engine::Touch*) { return false; }

void FruitLayer::onTouchMovedVirtual(engine::Touch*) {}

void FruitLayer::onTouchEndedVirtual(engine::Touch*) {
    UI_qiesongzi* game = UI_qiesongzi::cutInstance;
    if (!game) {
        return;
    }
    // The sound is for a swipe that had a blade but did not raise cutThisSwipe. The flag is then
    // lowered in either case, so the next swipe starts afresh.
    if (game->currentBlade && !game->cutThisSwipe) {
        GameSoundManager::playEffect("cut.mp3");
    }
    game->cutThisSwipe = false;
}
