// UI_shoot: the archery house, 22; its files say "danvwu" (da = hit, nvwu = witch).
// The archery house: a prince shoots pine-nut arrows at a witch, her three ghosts and her shield.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class ParticleSystem;
}
class SpineNode;

class UI_shoot : public ButtonMediator {
public:
    // The points an arrow runs to the right, and the x past which it has missed.
    static constexpr float kRun = 1224;
    static constexpr float kMissX = 1124;
    // Arrow speed in points per second.
    static constexpr float kSpeed = 500;

    static UI_shoot* create();
    // The result rating of a battle with this many misses: 0, 1 or 2.
    static int ratingFor(int misses);

    void onEnter() override;
    void onRun();
    void update(float dt) override;

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch* touch) override;
    void onVirtualDropMove(engine::Touch* touch) override;
    void onVirtualDropEnd(engine::Touch* touch) override;

    void changeBody();
    void createAnimation();
    void gongjianLogic();
    void updateXuxian(float dt);
    void shoot();
    void showQipao();
    void showDuihuakuang();
    void showResult();

    // What tests and the benchmark read.
    bool isReady() const { return ready; }
    float getArrowDy() const { return arrowDy; }
    float getBowAngle() const { return bowAngle; }
    engine::Vec2 getLaunchPoint() const { return launchPoint; }
    engine::Node* getShield() const { return shield; }
    SpineNode* getWitch() const { return witch; }
    SpineNode* getGhost(int i) const { return ghosts[static_cast<size_t>(i)]; }
    engine::ParticleSystem* getLoadedArrow() const { return loadedArrow; }
    size_t arrowsInFlight() const { return arrows.size(); }
    engine::ParticleSystem* arrowInFlight(size_t i) const { return arrows[i].get(); }

    const char* getKindName() const override { return "UI_shoot"; }

private:
    engine::Node* layoutNode(const char* name) const;
    std::vector<int>& battle() const;
    void createShield(int hits);
    void createGhosts();
    void onGhostOneIn();
    void swingNormally();
    void swingOnceAndSettle();
    void armBow();
    bool tapResult(const engine::Vec2& p);
    bool tapDialog(const engine::Vec2& p);
    void tapToShoot();
    // One arrow's tests of a frame; true when the arrow ended (missed or hit).
    bool stepArrow(size_t index, float wobble);
    bool testGhosts(engine::ParticleSystem* arrow, const engine::Vec2& p);
    bool testWitchArea(engine::ParticleSystem* arrow, const engine::Vec2& p);
    bool testShield(engine::ParticleSystem* arrow, const engine::Vec2& p);
    void hitGhost(size_t i);
    void hitShield();
    void spendArrow(engine::ParticleSystem* arrow);
    void rearmLater();
    void setGlowVisible(bool visible);
    bool everythingGone() const;

    int aimStep = 3;
    bool ready = false;
    int frameCounter = 0;
    float arrowDy = 0;
    float bowAngle = 0;
    engine::Vec2 launchPoint;
    engine::Node* shield = nullptr;
    SpineNode* witch = nullptr;
    std::vector<SpineNode*> ghosts{nullptr, nullptr, nullptr};
    engine::ParticleSystem* loadedArrow = nullptr;
    std::vector<engine::RefPtr<engine::ParticleSystem>> arrows;
    bool resultShown = false;
};
