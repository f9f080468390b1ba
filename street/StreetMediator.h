// The street: a scrolling row of buildings that open the houses, with the title view of the first
// visit, the level bar, hearts and gift boxes.
#pragma once

#include <vector>

#include "app/GameMediator.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "street/StreetTables.h"

class SpineNode;

namespace engine {
class LoadingBar;
class Sprite;
}  // namespace engine

class StreetMediator : public GameMediator, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // The opening offset of the street and its background, in layout points.
    static constexpr float kOpeningOffset = 238;
    // A street this much wider than the window, or less, does not scroll.
    static constexpr float kScrollMargin = 400;
    static constexpr int kTagStreetBackground = 998;

    static StreetMediator* create();
    StreetMediator();
    ~StreetMediator() override;
    bool init() override;

    virtual bool getIsAutoStreet() const { return isAutoStreet; }
    virtual void setIsAutoStreet(bool value) { isAutoStreet = value; }
    virtual void onRun() {}

    void scrollOnTouchBegin(engine::TableView*, engine::TableViewCell*, engine::Touch*) override {}
    void scrollOnTouchMoved(engine::TableView*, engine::TableViewCell*, engine::Touch*) override {}
    void scrollOnTouchEnd(engine::TableView*, engine::TableViewCell*, engine::Touch*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ptrdiff_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ptrdiff_t idx) override;
    ptrdiff_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*, engine::Touch*) override {}
    void tableCellTouchBegan(engine::TableView*, engine::TableViewCell*, engine::Touch*) override {}
    void tableCellTouchEnded(engine::TableView*, engine::TableViewCell*, engine::Touch*) override {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void update(float dt) override;

    void run();
    void initSkeleton();
    void cloud();
    void setYunAction(engine::Node* cloud);
    void UIMoveTopOrBottom(bool top, bool immediate);
    void decodeBgMove();
    void decodeEnd(engine::Touch* touch);

    // Level, hearts and gift boxes.
    void huaUpdate(float dt);
    void levelUp();
    void showGift();
    void showGiftBox();

    const char* getKindName() const override { return "StreetMediator"; }

    // For tests and the scenario runner.
    engine::TableView* getTableView() const { return _tableView; }
    const std::vector<SpineNode*>& getBuildings() const { return _buildings; }
    bool isTouchEnabled() const { return _isTouchEnabled; }
    float getStreetWidth() const { return _streetWidth; }
    float getStartButtonOffsetX() const { return _startButtonOffsetX; }
    bool isStartButtonReady() const;

private:
    engine::Node* uiChild(const char* name) const;
    engine::Node* streetChild(const char* name) const;
    engine::Node* backgroundLayer() const;
    engine::Node* startButton() const { return uiChild("button1_1_start"); }
    engine::Node* startRing() const { return uiChild("button1_2_start"); }
    engine::LoadingBar* levelBar() const;
    void loadLayouts();
    void measureStreet();
    void createTableView();
    void prepareStartButton();
    void openView();
    void showLevelBar();
    void hideClosedDecorations();
    void setDecorationAlpha(int building, const std::vector<std::string>& slots, float alpha);
    int buildingAt(const engine::Vec2& point) const;
    // The house a tap at the point on the building opens; houseNone for none.
    houseType houseForBuilding(int index, const engine::Vec2& point) const;
    void enterBuilding(int index);
    void panDownToStreet();
    void sendHeart(int index, const engine::Vec2& start, const engine::Vec2& target);
    void celebrateLevel();
    void flyGiftToDecoration(engine::Sprite* gift, const std::string& name);
    // Where a decoration's present lands: its target slot's bone, in world coordinates.
    engine::Vec2 decorationTarget(int building, const std::string& targetSlot) const;
    void flyFireflyGift(engine::Sprite* gift);
    void startFireflyPaths();

    bool isAutoStreet = false;
    float _bgHomeX = 0;
    float _startButtonOffsetX = 0;
    bool _isLevelCarry = false;
    float _streetWidth = 0;
    float _streetMarginX = 0;
    float _bgHomeY = 0;
    float _uiHomeY = 0;
    engine::TableView* _tableView = nullptr;
    engine::Vec2 _touchBeganPoint;
    engine::Node* _streetBg = nullptr;
    engine::Node* _streetUI = nullptr;
    float _levelPercentTarget = 0;
    float _levelPercentCarry = 0;
    // The street's buildings in order, and the skeleton of each, by the same index.
    std::vector<street::Building> _buildingTable;
    std::vector<SpineNode*> _buildings;
    // The firefly buildings, in street order: hidden until the firefly gift sends them on their paths.
    std::vector<SpineNode*> _fireflies;
    // Keeps the buildings alive, those whose layout node is missing (and so have no parent) too.
    std::vector<engine::RefPtr<SpineNode>> _heldBuildings;
    bool _isTouchEnabled = true;
    // The street layout lives in the table view's cell; this keeps it while it moves there.
    engine::RefPtr<engine::Node> _streetLayout;
};
