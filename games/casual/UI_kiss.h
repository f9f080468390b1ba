// UI_kiss: the kiss game, house 28; its creatures and nodes say "qinwen" (kiss).
// The kiss game: a held finger kisses and fills three heart bars while creatures warn and catch the pair.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "mediators/ButtonMediator.h"

namespace engine {
class LoadingBar;
}  // namespace engine

class SpineNode;

class UI_kiss : public ButtonMediator, public HouseActivity {
public:
    // The result screen's OK button, made by the result panel.
    static constexpr int kTagResultButton = 2000;

    // The tutorial's steps: the guide hand kisses, lets go during the warning, kisses again until caught.
    enum class GuideStep { handKisses, handLetGo, handKissesAgain, done };
    // What the couple is doing: apart, kissing (the bars fill), or caught (input off while the bars drain).
    enum class KissPhase { apart, kissing, caught };

    static UI_kiss* create();
    void onEnter() override;
    void onExit() override;
    void onRun();
    void initUI() override;
    void guide();
    void kissState(bool kiss, bool caught);
    // The fill tick, scheduled every 0.02 s only while kissing.
    void update(float dt) override;
    void updateLoadingbarBack(float dt);
    void updateAnimationCheck(float dt);
    void randomAnimation();
    void updatePlayAnimation(float dt);
    void zhenGanrao(int d);
    void heartMove(int bar);
    void shineAndRestart();
    void showResult();

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    void onVirtualDropBegin(engine::Touch* touch) override;
    void onVirtualDropMove(engine::Touch* touch) override;
    void onVirtualDropEnd(engine::Touch* touch) override;

    // The rating for the catches counted after the tutorial's staged one: none earns the best (0).
    static int ratingFor(int caughtCount);

    GuideStep getGuideStep() const { return _guideStep; }
    KissPhase getPhase() const { return _phase; }
    int getLastDisturber() const { return _lastDisturber; }
    // The player's touches count once the tutorial is over, except while the bars drain.
    bool getCanTouch() const { return _guideStep == GuideStep::done && _phase != KissPhase::caught; }
    bool getReadyForDisturb() const { return _readyForDisturb; }
    bool getIsKissing() const { return _phase == KissPhase::kissing; }
    bool getFailAnimPlaying() const { return _failAnimPlaying; }
    int getCaughtCount() const { return _caughtCount; }
    // Bar 0, 1 or 2; null when the layout lacks it.
    engine::LoadingBar* getHeartBar(int bar) const;
    // The creature at a list index (0-9).
    SpineNode* getDisturber(int listIndex) const;
    bool isDraining() const { return _phase == KissPhase::caught; }

    const char* getKindName() const override { return "UI_kiss"; }

private:
    engine::Node* layoutChild(const std::string& name) const;
    engine::Node* layoutChild(const std::string& parent, const std::string& name) const;
    void setShown(engine::Node* node, bool shown) const;
    void startFaces();
    void createCreatures();
    void listenForFailAnimations(SpineNode* creature);
    void listenAsDisturber(SpineNode* creature, int d);
    void listenAsBush(SpineNode* creature);
    void listenAsDecoration(SpineNode* creature);
    void disturberOutcome(SpineNode* creature, int d, bool kissing);
    void bushOutcome(SpineNode* creature, bool kissing);
    void blinkSign(const std::string& sign);
    void playLater(const char* sound, float delay);
    void afterDelay(float delay, std::function<void()> call);
    void showPrinceFaces(bool shy);
    bool fillBar(int bar, int heartOdds);
    bool drainBar(int bar);
    void drainDone();
    void listenToGuideBush();
    void guideBushStarted(const std::string& animation);
    void pressGuideHand(bool pressed);
    void endGuide();
    void stopPlanning();
    void removeHands();

    GuideStep _guideStep = GuideStep::handKisses;
    KissPhase _phase = KissPhase::apart;
    int _lastDisturber = 0;
    float _barStep = 3.33f;
    bool _readyForDisturb = false;
    bool _needGuide = false;
    bool _failAnimPlaying = false;
    bool _skipTouchEnd = false;
    int _caughtCount = -1;
    std::vector<std::string> _disturberNames;
    std::vector<SpineNode*> _disturbers;
    engine::LoadingBar* _heartBar1 = nullptr;
    engine::LoadingBar* _heartBar2 = nullptr;
    engine::LoadingBar* _heartBar3 = nullptr;
    // The tutorial's own bush, gone once the tutorial ends.
    SpineNode* _guideBush = nullptr;
};
