// UI_qiesongzi: the slicing game (qie = cut, songzi = pine nuts), house 21.
// The slicing house: swipe pine cones, mud and alarm clocks apart for 30 seconds and count the nuts.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class Blade;
class FruitLayer;
class PolygonSprite;
class RaycastCallback;

class UI_qiesongzi : public ButtonMediator, public HouseActivity {
public:
    static constexpr int kStartSeconds = 30;
    static constexpr int kBladePoints = 50;
    static constexpr int kMostPieceVertices = 24;
    static constexpr float kStepSeconds = 0.03f;
    static constexpr float kBottomLimit = -100.0f;
    static constexpr const char* kTickKey = "setDaojishi";
    // The instruction panel's opacity once its start button was pressed: one step below opaque, so
    // the panel looks the same and the button works once.
    static constexpr int kStartPressedOpacity = 254;

    // The instance now on screen: set in onRun, cleared on exit, on destruction and by the
    // registered reset.
    static UI_qiesongzi* cutInstance;

    static UI_qiesongzi* create();
    ~UI_qiesongzi() override;
    void onEnter() override;
    void onExit() override;
    // Puts counters, clock and callback back to their starting values; onEnter calls it on each
    // entry.
    void onRun();
    void initUI() override;
    void initSprites();

    void daojishi();
    void startGame();
    // Takes one second off per call whatever dt is, so it relies on being scheduled once a second.
    void setDaojishi(float dt);
    // Only changes the display; songziCount must be set separately.
    void setSongziCount(float count);
    void update(float dt) override;

    void checkAndSliceObjects();
    void splitPolygonSprite(PolygonSprite* sprite);
    static std::vector<b2Vec2> arrangeVertices(const b2Vec2* vertices, int count);
    static bool areVerticesAcceptable(const b2Vec2* vertices, int count);
    b2Body* createBodyWithPosition(const b2Vec2& position, float angle, const b2Vec2* vertices, int count,
                                   float density, float friction, float restitution);
    void clearSlices();
    void cleanSprites();
    void showResult();

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch*) override {}
    void onVirtualDropMove(engine::Touch*) override {}
    void onVirtualDropEnd(engine::Touch*) override {}

    const char* getKindName() const override { return "UI_qiesongzi"; }

    // The game's phases: before the start (the instructions and the 3-2-1), swipes cut, mud covers
    // the screen, the clock ran out, and the result's OK was tapped.
    enum class SlicePhase { beforeStart, playing, muddy, finished, leaving };
    SlicePhase getPhase() const { return phase; }
    // Swipes cut only while playing.
    bool isPlaying() const { return phase == SlicePhase::playing; }
    // The clock ran out: nothing turns play back on.
    bool isFinished() const { return phase >= SlicePhase::finished; }

    int songziCount = 0;
    bool cutThisSwipe = false;
    Blade* currentBlade = nullptr;
    FruitLayer* fruitLayer = nullptr;
    int remainingSeconds = kStartSeconds;
    float popRemainder = 0;
    engine::Vec2 swipeStart;
    engine::Vec2 swipeEnd;
    std::vector<engine::RefPtr<Blade>> blades;
    std::unique_ptr<RaycastCallback> raycastCallback;
    engine::ParticleSystem* sparkle = nullptr;

private:
    engine::Node* layoutNode(const std::string& name) const;
    void pressButton(engine::Node* button);
    bool pressStart(const engine::Vec2& l);
    bool pressOk(const engine::Vec2& l);
    void showCounter(const std::string& box, int value);
    void setDigit(engine::Node* parent, const std::string& child, const std::string& picture);
    void beginSwipe(const engine::Vec2& l);
    void moveSwipe(const engine::Vec2& l);
    void endSwipe();
    void castSwipeRays();
    void shortenTrail(float dt);
    void syncSprites();
    void applyCutEffect(PolygonSprite* sprite);
    void addNuts(int nuts);
    void splashMud();
    void flyClock(PolygonSprite* sprite);
    void addClockTime();
    PolygonSprite* addPiece(PolygonSprite* cut, b2Body* body, float normal, const b2Vec2& midpoint);
    void decorate(const std::string& name, const engine::Vec2& position);

    void finish();

    SlicePhase phase = SlicePhase::beforeStart;
};
