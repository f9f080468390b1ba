// The castle's dressing room: the princess takes the hair styles and dresses tapped in two item lists,
// then poses for a photo and earns three hearts.
#pragma once

#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"
#include "mediators/ListTables.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class SpineNode;
class UI_List;

class DressUpMediator : public ButtonMediator, public HouseActivity {
public:
    // The dress-up on stage; the menu bar and the story card reach it through this.
    static DressUpMediator* DressUpMediatorInstance;

    // The dress-up's phases in order: hair and dress are chosen; the first press of next is under way
    // (the button shrinks); the photo step (the next press shows the result); its OK was tapped.
    enum class DressUpPhase { dressing, turningToPhoto, photo, leaving };

    static DressUpMediator* create();
    void onEnter() override;
    void onExit() override;
    void onRun();
    void initData();
    void initUpdate(float dt);
    void initSkeleton();

    void listClick(ButtonMediator* list, engine::Sprite* icon, int position) override;
    void check();
    void update(float dt) override;

    void jiaziMoveIn();
    void jiaziMoveOut();
    void funcButtonShow();
    void funcButtonHide();
    void onVirtualPage() override;
    void enterShowAndOpenDuihua();
    void dressbackMenu();
    void showResult();
    void replacementParts(SpineNode* node, const std::string& skin, std::vector<std::string> slots);

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;

    // The shell's calls.
    void initUI() override;
    void menuOpened() override { funcButtonHide(); }
    void menuClosed() override { funcButtonShow(); }
    void onNextButton() override { dressbackMenu(); }

    SpineNode* getGirl() const { return _girl; }
    UI_List* getHairList() const { return _hairList; }
    UI_List* getDressList() const { return _dressList; }
    DressUpPhase getPhase() const { return _phase; }
    bool isResultPhase() const { return _phase >= DressUpPhase::photo; }
    // The first press of next has begun, or the photo step is on.
    bool isNextPressed() const { return _phase >= DressUpPhase::turningToPhoto; }
    bool isLeaving() const { return _phase == DressUpPhase::leaving; }
    const std::vector<listType1>& getFlashQueue() const { return _flashQueue; }
    engine::Node* getCameraButton() const;

    const char* getKindName() const override { return "DressUpMediator"; }

    // The grey the slots flash from and its step back to white per frame.
    static constexpr float kFlashGrey = 166.0f / 255.0f;
    static constexpr float kFlashStep = 4.0f / 255.0f;

private:
    const std::vector<std::string>& slotsOf(listType1 type) const;
    void playOneShot();
    void sparkleAndGrey(listType1 type);
    engine::Vec2 sparklePosition(listType1 type) const;
    bool raiseSlots(listType1 type);
    void popNextButtonIn();
    void unlockMenu();
    bool touchResultButton(engine::Touch* touch);
    bool touchCamera(engine::Touch* touch);

    SpineNode* _girl = nullptr;
    std::vector<std::string> _hairSlots;
    std::vector<std::string> _dressSlots;
    std::vector<listType1> _listTypes;
    std::vector<listType1> _flashQueue;
    bool _isHairChosen = false;
    bool _isDressChosen = false;
    DressUpPhase _phase = DressUpPhase::dressing;
    UI_List* _hairList = nullptr;
    UI_List* _dressList = nullptr;
    engine::Node* _uiRoot = nullptr;
    engine::Vec2 _clipHome;
};
