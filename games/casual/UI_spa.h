// UI_spa: the spa, house 25.
// The spa: the princess's hair is washed with shampoo, foam, shower and dryer, then given a style.
#pragma once

#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class Slot;
class Sprite;
class Touch;
}  // namespace engine

class SpineNode;

class UI_spa : public ButtonMediator, public HouseActivity {
public:
    // Moves of rubbing, each adding this much to the foam level; the wash is done above kFoamDone.
    static constexpr int kFoamStep = 2;
    static constexpr int kFoamDone = 254;
    // A rubbing move makes a bubble when a draw in [0, kBubbleChance] is 0.
    static constexpr int kBubbleChance = 30;
    // The rise of a water slot's alpha per shower move (and its fall per dryer move).
    static constexpr float kWaterStep = 0.004f;
    // The tag of the rubbing guide's ripple.
    static constexpr int kTagGuideRipple = 301;
    // The first hair skin number: hairstyle i dresses skin "pifu" i + kFirstHairSkin.
    static constexpr int kFirstHairSkin = 2;

    static UI_spa* create();
    ~UI_spa() override;
    void onEnter() override;
    void onRun();

    void initUI() override;
    void onNextButton() override { show_result(); }
    void addRewardIcon() override;

    void show_result();
    void jiaziMoveInOrOut(bool in);
    void paopaoEffectFunc(engine::Vec2 p);
    void initRewardNode();

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch* touch) override;
    void onVirtualDropMove(engine::Touch* touch) override;
    void onVirtualDropEnd(engine::Touch* touch) override;

    // What tests read.
    int getFoamLevel() const { return _foamLevel; }
    bool canScrub() const { return _canScrub; }
    int getShampooIndex() const { return _shampooIndex; }
    SpineNode* getPrincess() const { return _princess; }
    engine::Node* getPanel() const { return _panel; }
    size_t bubbleCount() const { return _bubbles.size(); }
    const std::vector<engine::Slot*>& getWaterSlots() const { return _waterSlots; }

    const char* getKindName() const override { return "UI_spa"; }

private:
    // Touch began, one step each; true when the step took the touch.
    bool popTouchedBubble(const engine::Vec2& p);
    bool touchBottle(engine::Touch* touch, const engine::Vec2& p);
    bool touchTool(engine::Touch* touch, const engine::Vec2& p);
    // -1: nothing hit; 0: hit and claimed; 1: hit, not claimed (the level-locked style).
    int touchHairStyle(const engine::Vec2& p);
    void claimLockedItem(engine::Node* item);
    void applyHairStyle(int index);
    void showNextButton();
    bool shelfTakesTouches() const;

    // The wash.
    void pourShampoo();
    void startRubbingGuide();
    void rub(const engine::Vec2& p);
    void finishRubbing();
    void popBubble(engine::Sprite* bubble);
    void forgetBubble(engine::Sprite* bubble);

    // The shower and the dryer.
    bool isShowerDrag() const;
    bool isDryerDrag() const;
    engine::Vec2 nozzleOffset() const;
    void rinse();
    void dry();
    void finishRinse();
    void finishDrying();
    void slideCloneOut(engine::Node* tool);
    void endToolDrag();

    // Reward locks.
    void unlockTouchedItem(engine::Node* item);

    engine::Node* layoutChild(const std::string& name) const;
    engine::Vec2 inActivity(engine::Node* node) const;
    void finishEffect();

    int _shampooIndex = 0;
    int _foamLevel = 0;
    bool _canScrub = false;
    SpineNode* _princess = nullptr;
    engine::Node* _bottles = nullptr;
    engine::Node* _hairs = nullptr;
    std::vector<engine::Slot*> _waterSlots;
    std::vector<engine::RefPtr<engine::Sprite>> _bubbles;
    std::vector<int> _hairRewardMap;
    engine::Node* _panel = nullptr;
    // Where the shelf rests when it is in.
    engine::Vec2 _panelHome;
};
