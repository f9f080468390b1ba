// UI_canzhuo: the table house (canzhuo = dining table), house 23.
// The table house: lay the table from the sliding tray, fill the plates, ring in the guests, feed them.
#pragma once

#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/base/Vec2.h"
#include "mediators/ButtonMediator.h"

class SpineNode;

class UI_canzhuo : public ButtonMediator, public HouseActivity {
public:
    // Tags of the napkin guide's hand and of its ripple, on the layout root.
    static constexpr int kTagGuideHand = 300;
    static constexpr int kTagGuideRipple = 301;
    // The bell's user value: it has come onto the table, or it has been rung.
    static constexpr int kBellCame = -1;
    static constexpr int kBellRung = 1;

    // The table's phases in order: the story card is up; tableware is laid from the tray; food is
    // served onto the plates (the bell and the guests come); the napkin may be given; the guests are fed.
    enum class TablePhase { waiting, laying, serving, napkin, feeding };

    static UI_canzhuo* create();
    void onEnter() override;
    void onRun();

    // HouseActivity: the story card has gone; the next button; whether the table is finished.
    void initUI() override;
    void onNextButton() override;
    bool isWorkDone() const override { return isFoodPhase(); }

    void deskMoveInorOut(bool tray, bool in);
    void checkDone();
    void checkShiwuDone();
    void animalIn();
    void guideCanjin();

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;
    // A cancelled touch lets go of what it held as a drop away from everything would.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onVirtualDropBegin(engine::Touch*) override {}
    void onVirtualDropMove(engine::Touch*) override {}
    void onVirtualDropEnd(engine::Touch*) override {}

    // State the tests and the scenario runner read.
    TablePhase phase() const { return _phase; }
    bool isTrayDesk() const { return _phase == TablePhase::laying; }
    // The food desk has come in (and stays through the napkin and the feeding).
    bool isFoodPhase() const { return _phase >= TablePhase::serving; }
    bool canFeed() const { return _phase == TablePhase::feeding; }
    bool canTakeNapkin() const { return _phase == TablePhase::napkin; }
    int feedCount() const { return _feedCount; }
    int napkinSkin() const { return _napkinSkin; }
    int variantOf(int category) const { return _variantOf[category]; }
    bool plateFilled(int place) const {
        return place >= 0 && static_cast<size_t>(place) < _plateFilled.size() && _plateFilled[place];
    }
    engine::Node* tray() const { return _tray; }
    engine::Node* foodDesk() const { return _foodDesk; }
    SpineNode* bell() const { return _bell; }
    SpineNode* hedgehog() const { return _hedgehog; }
    SpineNode* rabbit() const { return _rabbit; }

    const char* getKindName() const override { return "UI_canzhuo"; }

private:
    // Start and the slides.
    void slideTray(bool in);
    void slideDesk(bool in);
    engine::Node* layoutChild(const std::string& name) const;
    // Picking up, one step a touch.
    bool pickPiece(const engine::Vec2& point);
    bool ringBell(const engine::Vec2& point);
    bool pickPlateFood(const engine::Vec2& point);
    bool pickNapkin(const engine::Vec2& point);
    engine::Node* pieceOf(int category, int& variant) const;
    void followFinger(engine::Node* item, const engine::Vec2& point) const;
    void lightShadows();
    // Dropping.
    void dropPiece();
    void letGoAway();
    bool layOnTable(engine::Node* piece);
    bool serveOnPlate(engine::Node* piece);
    void praise();
    void flyClone(engine::Node* piece, engine::Node* target, const std::string& picture, bool toPlate);
    void showNextVariant(engine::Node* dropped, bool placed);
    void dropPlateFood(const engine::Vec2& point);
    void dropNapkin(const engine::Vec2& point);
    SpineNode* animalAt(const engine::Vec2& point) const;
    // The guests.
    void feed(SpineNode* animal);
    void dressBoth();
    void revealNextButton();
    engine::Vec2 mouthOf(SpineNode* animal) const;

    TablePhase _phase = TablePhase::waiting;
    int _pickCategory = 0;
    int _pickVariant = 0;
    int _feedCount = 0;
    int _napkinSkin = 0;
    int _praiseCount = 0;
    // The one drag in progress; a node held is flagged 1 in its user value while it is dragged.
    struct Drag {
        // A tray or desk piece.
        engine::Node* piece = nullptr;
        // Food taken from a plate.
        engine::Node* food = nullptr;
        // The napkin's place, which carries the napkin picture.
        engine::Node* napkin = nullptr;
        // Where plate food or the napkin glides back to.
        engine::Vec2 origin;
    };
    Drag _drag;
    engine::Node* _bottom = nullptr;
    engine::Node* _tray = nullptr;
    engine::Node* _trayShadow = nullptr;
    engine::Node* _foodDesk = nullptr;
    SpineNode* _bell = nullptr;
    SpineNode* _hedgehog = nullptr;
    SpineNode* _rabbit = nullptr;
    std::vector<int> _variantOf;
    std::vector<engine::Vec2> _itemOrigin;
    std::vector<std::string> _trayNames;
    std::vector<std::string> _foodNames;
    std::vector<bool> _trayPlaced;
    // Filled at least once, for the bell; unlike a place's occupied flag, a new round keeps it.
    std::vector<bool> _plateFilled;
};
