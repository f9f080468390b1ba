// UI_List: the item list.
// The item panel that slides in from the right with a scrolling row of icons, and its routing of
// icon taps and drag-outs to the activity that owns it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/LayoutAlign.h"
#include "app/ScaleRule.h"
#include "engine/base/Ref.h"
#include "mediators/ButtonMediator.h"
#include "mediators/ListTables.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class GameListIconMediator;
class ListMediator;

class UI_List : public ButtonMediator {
public:
    // Tags: the row in the area node, the panel's movement, a drag icon flying back.
    static constexpr int kTagRow = 100;
    static constexpr int kTagPanelMove = 99;
    static constexpr int kTagFlyBack = 101;
    static constexpr float kPanelMoveTime = 0.2f;
    // After an entry is taken out, the wait before the row closes up and takes touches again.
    static constexpr float kReloadDelay = 0.2f;

    // The list on stage (the one that entered last), and every list that has been filled.
    static UI_List* listInstance;
    static std::vector<engine::RefPtr<UI_List>> uilistVector;
    // The dwarfs' clothes names the type-36 list draws from (and uses up); the dwarfs' activity points
    // it at its own list. Null: the list has no clothes to show.
    static std::vector<std::string>* clothesNames;

    static UI_List* create(const std::string& file, LayoutAlign alignment, ScaleRule scaleRule);
    static UI_List* create(const std::string& file, const std::string& alignment, int scaleRule);
    using ButtonMediator::init;
    bool init(const std::string& file, LayoutAlign alignment, ScaleRule scaleRule);
    void onEnter() override;
    void onExit() override;

    void initListContent(listType1 type, bool slideIn, std::vector<std::string>* names);
    void jiaziMoveIn();
    void jiaziMoveOut(engine::Touch* touch);
    bool clearList(bool animated);
    void listRewardIconRefresh();

    // The entries of the row now shown (icon cells, in row order).
    size_t entryCount() const;
    std::string entryName(size_t position) const;
    // The last entry whose icon name contains `item`; -1 when there is none.
    int findEntry(const std::string& item) const;
    // Where a thing flies to for an entry: its icon's world position.
    engine::Vec2 entryTarget(size_t position) const;
    // Takes the entry out of the row at once (icon, cell data, the game state's icon nodes) and blocks
    // the row's touches; kReloadDelay later the row closes up and takes touches again. False when
    // there is no such entry.
    bool removeEntry(size_t position);
    // The things a type-34 list draws from (the find-the-items names when the panel is the table's).
    void setFindItemNames(std::vector<std::string> names) { findItemNames = std::move(names); }

    // Icon events.
    using ButtonMediator::onBeginTouch;
    using ButtonMediator::onEndTouch;
    void onTouchListBegan(engine::Sprite* icon, engine::Touch* touch, int position) override;
    virtual void onTouchListEnd(engine::Sprite* icon, engine::Touch* touch, int position);
    virtual void onBeginTouch(const engine::Vec2& location, engine::Sprite* icon, int position);
    void onMoveTouch(engine::Touch* touch, engine::Sprite* icon, int position) override;
    virtual void onEndTouch(const engine::Vec2& location, engine::Sprite* icon, int position);
    void onListClick(engine::Sprite* icon, int position) override;

    bool onTouchBeganVirtual(engine::Touch* touch) override;
    void onTouchMovedVirtual(engine::Touch* touch) override;
    void onTouchEndedVirtual(engine::Touch* touch) override;

    // The activity the list reports to; the button mediator's instance when none is set.
    void setOwner(ButtonMediator* activity) { owner = activity; }
    ButtonMediator* getOwner() const;
    // In the dress-up, what a filling with slideIn runs instead of the list's own slide (the owner's panels).
    void setPanelMover(std::function<void()> mover) { panelMover = std::move(mover); }
    engine::Node* getListRoot() const { return listRoot; }
    engine::Node* getAreaNode() const { return areaNode; }
    ListMediator* getRow() const;
    int getListType() const { return getUserDataInt(); }
    bool getIsListIn() const { return isListIn; }
    bool getIsAutoSlide() const { return isAutoSlide; }
    bool getIsListDragging() const { return isListDragging; }
    const std::vector<std::string>& getChosenNames() const { return chosenNames; }
    const std::vector<engine::Sprite*>& getIconSprites() const { return iconSprites; }
    const engine::Vec2& getHomePosition() const { return homePosition; }
    // Where the panel's x goes when it moves out.
    float panelOutX() const;
    bool isPanelMoving() const;

    const char* getKindName() const override { return "UI_List"; }

protected:
    // A list serves the activity on stage; it never takes its place as `ButtonMediator::instance`.
    bool claimsInstance() const override { return false; }

private:
    void fillLockPositions();
    bool isRowMoving() const;
    void forgetShownIcons(listType1 type);
    GameListIconMediator* makeIcon(listType1 type, int position, bool rewardsReady);
    std::string iconName(listType1 type, int position);
    std::string badgeFor(listType1 type, int position, bool rewardsReady) const;
    bool isRewardFlagSet(listType1 type, int position) const;
    void setRewardFlag(listType1 type, int position);
    void startRow(listType1 type, const std::vector<GameListIconMediator*>& cells, bool autoSlide);
    void slideInAfterFilling(bool slideIn);
    void removeRewardBadge(engine::Node* cell);
    void openRewardBadge(engine::Node* cell, int position);
    GameListIconMediator* cellOf(engine::Sprite* icon) const;
    std::vector<UI_List*> panelsToMove();
    void flyDragIconBack();
    void dragOutByPress();
    void forgetEntry(GameListIconMediator* cell);
    void reloadRow();

    engine::Node* listRoot = nullptr;
    std::string fileName;
    LayoutAlign alignment = LayoutAlign::center;
    ScaleRule scaleRule = ScaleRule::smallScale;
    engine::Vec2 homePosition;
    bool isListIn = true;
    bool isListDragging = false;
    bool isAutoSlide = false;
    bool isPressMoved = false;
    bool isActive = false;
    // The piece hidden in the row while its drag icon is out.
    engine::RefPtr<engine::Node> dragPiece;
    engine::Node* areaNode = nullptr;
    ButtonMediator* owner = nullptr;
    std::function<void()> panelMover;
    // The press timer's saved touch.
    engine::Vec2 pressLocation;
    engine::Sprite* pressSprite = nullptr;
    int pressPosition = -1;
    // Filled on enter.
    std::vector<int> hairRewardPositions;
    std::vector<int> dressRewardPositions;
    std::vector<int> dressLevelLocks;
    std::vector<int> hairLevelLocks;
    std::vector<std::string> findItemNames;
    std::vector<int> drawnPositions;
    std::vector<std::string> chosenNames;
    std::vector<engine::Sprite*> iconSprites;
    // The cells removeEntry took out, alive as long as the list.
    std::vector<engine::RefPtr<GameListIconMediator>> takenEntries;
};
