/*
 * Fills an area of the panel with a row of icon cells and slides the panel on and off the screen.
 * initListContent finds the area for a type, builds the cells through makeIcon, iconName and
 * badgeFor, and hands them to startRow, which replaces the old row and enters the list in
 * uilistVector. The current house's record decides whether a list moves alone or together with the
 * others in that vector. The icon vectors in GameData and DropMediator::_curListType are shared by
 * all lists. Level badges need the positions onEnter loads, so a fill before it shows none.
 */
#include "mediators/UI_List.h"

#include "state/CommonAssets.h"

#include <algorithm>

#include "app/ADManager.h"
#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/HouseTable.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/ResetRegistry.h"
#include "engine/layout/DesignSize.h"
#include "engine/scene/Sprite.h"
#include "mediators/GameListIconMediator.h"
#include "mediators/ListMediator.h"
#include "state/GameData.h"
#include "state/GameOther.h"

UI_List* UI_List::listInstance = nullptr;
std::vector<engine::RefPtr<UI_List>> UI_List::uilistVector;
std::vector<std::string>* UI_List::clothesNames = nullptr;

namespace {

constexpr float kAutoSlideWait = 0.02f;
constexpr float kScrollOnWait = 0.5f;
// A row slides by itself only with more cells than this: five cells slide, four stay still.
constexpr int kAutoSlideAbove = 4;
constexpr float kClearDrop = 158;
constexpr float kClearTime = 0.2f;

// Initialising this constant registers the reset as a side effect; the value itself carries
// nothing. The reset drops the references in uilistVector along with the two raw pointers.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("UI_List", [] {
        UI_List::listInstance = nullptr;
        UI_List::uilistVector.clear();
        UI_List::clothesNames = nullptr;
    });
    return true;
}();

// Read afresh at each call, so the answer follows GameScene::_houseIndex and not the house the
// list was created in.
bool listsMoveTogether() { return HouseTable::recordOf(GameScene::_houseIndex).itemLists == ItemLists::allTogether; }

}  // namespace

UI_List* UI_List::create(const std::string& file, LayoutAlign align, ScaleRule rule) {
    return engine::createAutoreleased<UI_List>(file, align, rule);
}

UI_List* UI_List::create(const std::string& file, const std::string& align, int rule) {
    return create(file, layoutAlignNamed(align), scaleRuleNumbered(rule));
}

bool UI_List::init(const std::string& file, LayoutAlign align, ScaleRule rule) {
    if (!ButtonMediator::init()) {
        return false;
    }
    fileName = file;
    alignment = align;
    scaleRule = rule;
    // The user data integer holds the list's type, which getListType reads back; listNone means
    // nothing has been filled yet.
    setUserDataInt(listNone);
    listRoot = GameReaderManager::getNodeReaderFile(file, align, rule);
    addChild(listRoot);
    // Taken before the shift below, because jiaziMoveIn returns the panel to this place.
    homePosition = listRoot->getPosition();
    isActive = true;
    if (file.find(kZhaowupinUiLayout) != std::string::npos) {
        findItemNames = ListTables::findItemNames();
    }
    // Lists that move together start out of view to the right and count as out, so the first
    // jiaziMoveIn brings them in. A list that moves alone starts at home with isListIn true, and
    // its first jiaziMoveIn does nothing.
    if (listsMoveTogether()) {
        const float scale = listRoot->getScaleX();
        listRoot->setPositionX(scale * engine::kDesignSize.width + listRoot->getContentSize().width * scale);
        isListIn = false;
    }
    return true;
}

// The list never takes the activity's place as the button mediator's instance.
void UI_List::onEnter() {
    listInstance = this;
    // The level locks depend on the player's level at this moment, so a list that enters again
    // picks up a level gained in between.
    fillLockPositions();
    ButtonMediator::onEnter();
}

void UI_List::onExit() {
    // These are raw pointers to icons, so they go before the vectors below release the nodes.
    iconSprites.clear();
    GameData* data = GameData::getInstance();
    data->listIconVector1.clear();
    data->listIconVector2.clear();
    data->listRewardIconVector1.clear();
    data->listRewardIconVector2.clear();
    // Another list may have entered since and taken this place; its pointer must stay.
    if (listInstance == this) {
        listInstance = nullptr;
    }
    ButtonMediator::onExit();
    // Last: the vector may hold the last reference but one of this list.
    std::vector<engine::RefPtr<UI_List>> lists;
    // After the swap the static vector is already empty, so whatever runs while the references are
    // released finds no half-destroyed list in it. This lets go of every filled list, not just
    // this one.
    lists.swap(uilistVector);
}

void UI_List::fillLockPositions() {
    const int level = GameData::getInstance()->level;
    hairRewardPositions = ListTables::rewardPositions(listHair);
    dressRewardPositions = ListTables::rewardPositions(listDress);
    dressLevelLocks = ListTables::levelLockPositions(listDress, level);
    hairLevelLocks = ListTables::levelLockPositions(listHair, level);
}

// May still be null when neither an owner nor an instance is set; callers check.
ButtonMediator* UI_List::getOwner() const { return owner ? owner : ButtonMediator::instance; }

// Looks the row up by tag each time and stores no pointer to it, so a removed row gives null and
// not a stale address.
ListMediator* UI_List::getRow() const {
    return areaNode ? dynamic_cast<ListMediator*>(areaNode->getChildByTag(kTagRow)) : nullptr;
}

// Filling ---------------------------------------------------------------------------------------------

bool UI_List::isRowMoving() const {
    ListMediator* row = getRow();
    engine::TableView* table = row ? row->getTableView() : nullptr;
    return table && table->getContainer()->getNumberOfRunningActions() > 0;
}

// Hair and dress icons can be on show side by side, so filling one of them while the other type is
// current keeps what is recorded. Filling dress while hair is current keeps it; filling hair again
// while hair is current clears it.
void UI_List::forgetShownIcons(listType1 type) {
    const bool keeps = (type == listHair || type == listDress) && type != DropMediator::_curListType;
    if (keeps) {
        return;
    }
    iconSprites.clear();
    GameData* data = GameData::getInstance();
    data->listIconVector1.clear();
    data->listRewardIconVector1.clear();
}

// Of names only its being null matters: a non-null pointer turns off the automatic slide. The
// clothes themselves come from clothesNames.
void UI_List::initListContent(listType1 type, bool slideIn, std::vector<std::string>* names) {
    areaNode = listRoot->findDescendantByName(ListTables::areaNodeName(type));
    if (!areaNode) {
        engine::log("UI_List: %s has no area node %s", fileName.c_str(), ListTables::areaNodeName(type));
        return;
    }
    // A row whose container is still running an action is not replaced; the request is dropped,
    // not queued. The check comes after areaNode is set, so it looks at the area about to be
    // filled.
    if (isRowMoving()) {
        return;
    }
    // Must run before _curListType changes below, since it compares the new type with the previous
    // one.
    forgetShownIcons(type);
    const bool rewardsReady = ADManager::getCacheRewardState();
    GameSoundManager::playEffect(kJumpSound);
    DropMediator::_curListType = type;
    setUserDataInt(type);
    drawnPositions.clear();
    chosenNames.clear();
    std::vector<GameListIconMediator*> cells;
    // Fixed before the loop because iconName erases each clothes name it draws. With three names
    // the count stays 3 while the vector shrinks to 2, 1 and 0, so every name is drawn once. A
    // null clothesNames gives an empty row, and a short findItemNames lowers the count so that a
    // draw never runs out.
    const int count = type == listFindItems      ? std::min<int>(ListTables::kFindItemsShown, findItemNames.size())
                      : type == listDwarfClothes ? (clothesNames ? static_cast<int>(clothesNames->size()) : 0)
                                                 : ListTables::fixedIconCount(type);
    for (int p = 0; p < count; ++p) {
        if (GameListIconMediator* cell = makeIcon(type, p, rewardsReady)) {
            cells.push_back(cell);
        }
    }
    startRow(type, cells, cells.size() > kAutoSlideAbove && !names);
    slideInAfterFilling(slideIn);
}

// Has side effects for the two drawn types: each call uses up one name and appends it to
// chosenNames, so it must be called once per cell.
std::string UI_List::iconName(listType1 type, int position) {
    if (type == listFindItems) {
        // Draws without repeats by choosing among the indices not yet used. With five names and
        // drawnPositions {1, 3}, free is {0, 2, 4}; a draw of 1 takes index 2. The count in
        // initListContent keeps free from being empty.
        std::vector<int> free;
        for (int i = 0; i < static_cast<int>(findItemNames.size()); ++i) {
            if (std::find(drawnPositions.begin(), drawnPositions.end(), i) == drawnPositions.end()) {
                free.push_back(i);
            }
        }
        const int drawn = free[static_cast<size_t>(engine::randomInt(0, static_cast<int>(free.size()) - 1))];
        drawnPositions.push_back(drawn);
        chosenNames.push_back(findItemNames[static_cast<size_t>(drawn)]);
        return chosenNames.back();
    }
    if (type == listDwarfClothes) {
        std::vector<std::string>& clothes = *clothesNames;
        const int drawn = engine::randomInt(0, static_cast<int>(clothes.size()) - 1);
        // Copied before the erase, which destroys the string in the vector. The vector belongs to
        // whoever set clothesNames, and the name is gone from there too.
        std::string name = clothes[static_cast<size_t>(drawn)];
        clothes.erase(clothes.begin() + drawn);
        chosenNames.push_back(name);
        return name;
    }
    return ListTables::iconPicture(type, position);
}

GameListIconMediator* UI_List::makeIcon(listType1 type, int position, bool rewardsReady) {
    const std::string name = iconName(type, position);
    const bool plainName = type == listFindItems || type == listDwarfClothes;
    // Names in the find-items list have no extension, so it is added for the picture only; the
    // sprite's name stays bare, and that is what entryName and findEntry read.
    engine::Sprite* sprite = engine::Sprite::create(plainName && type == listFindItems ? name + ".png" : name);
    sprite->setName(name);
    const std::string back = type == listDwarfClothes ? "yijia_airen.png" : "";
    GameListIconMediator* cell = GameListIconMediator::initSprite(
        position, sprite, badgeFor(type, position, rewardsReady), back, "", type == listDress);
    if (type == listDwarfClothes) {
        if (engine::Node* hanger = cell->getChildByTag(ListIconMediator::kTagBackImage)) {
            hanger->setPosition(engine::Vec2(5, 64));
        }
    }
    // Dress cells go in the second vector and all others in the first. These references are
    // separate from the row's own, and forgetEntry must remove them when an entry is taken out.
    GameData* data = GameData::getInstance();
    (type == listDress ? data->listIconVector2 : data->listIconVector1).push_back(engine::RefPtr<engine::Node>(cell));
    cell->setparentNode(this);
    iconSprites.push_back(cell->getIcon());
    return cell;
}

// A reward lock goes before a level lock when a position has both. Without a ready reward, or once
// its flag is set, the position falls through to the level check. An empty name means no badge.
std::string UI_List::badgeFor(listType1 type, int position, bool rewardsReady) const {
    const std::vector<int>& rewards = ListTables::rewardPositions(type);
    const bool rewardLocked = std::find(rewards.begin(), rewards.end(), position) != rewards.end();
    if (rewardsReady && rewardLocked && !isRewardFlagSet(type, position)) {
        return kRewardBadgePicture;
    }
    const std::vector<int>& levelLocks = type == listDress ? dressLevelLocks : hairLevelLocks;
    if ((type == listDress || type == listHair) &&
        std::find(levelLocks.begin(), levelLocks.end(), position) != levelLocks.end()) {
        return ListTables::levelBadgePicture(type, position);
    }
    return {};
}

bool UI_List::isRewardFlagSet(listType1 type, int position) const {
    const int list = ListTables::rewardFlagList(type);
    const auto& flags = GameData::getInstance()->listFlagVectors;
    // A type without a flag list, or a position past its end, counts as not unlocked.
    if (list < 0 || list >= static_cast<int>(flags.size()) || position >= static_cast<int>(flags[list].size())) {
        return false;
    }
    return flags[static_cast<size_t>(list)][static_cast<size_t>(position)];
}

void UI_List::startRow(listType1 type, const std::vector<GameListIconMediator*>& cells, bool autoSlide) {
    ListMediator* row = ListMediator::create();
    row->setListView(cells, false, areaNode->getContentSize(), ListTables::dragsOut(type));
    engine::TableView* table = row->getTableView();
    if (autoSlide) {
        table->setScrollEnabled(false);
        isAutoSlide = true;
        // Puts the row in its slide's starting state before it is shown; the action below starts
        // the slide itself after a short wait.
        row->runSlideEnd();
        // The callbacks hold their own reference, so the row outlives its place in the area for as
        // long as the action exists.
        engine::RefPtr<ListMediator> kept(row);
        row->runAction(engine::Sequence::create(
            engine::DelayTime::create(kAutoSlideWait), engine::CallFunc::create([this, kept] {
                // The flag is true only during the short wait, not during the slide. If a later
                // fill has cleared it, the slide does not start.
                if (isAutoSlide) {
                    isAutoSlide = false;
                    kept->runEndSlideStart();
                }
            }),
            engine::DelayTime::create(ListMediator::kSlideTime + kScrollOnWait),
            engine::CallFunc::create([kept] { kept->getTableView()->setScrollEnabled(true); })));
    } else {
        isAutoSlide = false;
        table->setScrollEnabled(true);
    }
    // The old row goes first because getRow finds the row by this tag and expects a single one.
    if (engine::Node* old = areaNode->getChildByTag(kTagRow)) {
        old->removeFromParent();
    }
    areaNode->addChild(row, 0, kTagRow);
    // A list joins once, at its first fill, however often it is filled again. From then on the
    // vector keeps it alive until a list exits or the reset runs.
    if (std::find(uilistVector.begin(), uilistVector.end(), this) == uilistVector.end()) {
        uilistVector.emplace_back(this);
    }
}

// slideIn counts only where lists move together, and then the owner's panelMover does the moving;
// without one the panel stays where it is. A list that moves alone always tries to slide in.
void UI_List::slideInAfterFilling(bool slideIn) {
    if (!listsMoveTogether()) {
        jiaziMoveIn();
        return;
    }
    if (slideIn && panelMover) {
        panelMover();
    }
}

bool UI_List::clearList(bool animated) {
    // Works on this one named area, whatever areaNode points to. A missing or already empty area
    // gives false.
    engine::Node* area = listRoot->findDescendantByName("quyu_zhuomian1");
    if (!area || area->getChildren().empty()) {
        return false;
    }
    // The row goes with its area; nothing may reach it through the list afterwards.
    if (area == areaNode) {
        areaNode = nullptr;
    }
    // The area node itself is removed, not just its row. In the animated case true is returned at
    // once, while the area is still dropping and its children still exist.
    if (!animated) {
        area->removeFromParent();
        return true;
    }
    area->runAction(engine::Sequence::create(engine::MoveBy::create(kClearTime, engine::Vec2(0, -kClearDrop)),
                                             engine::CallFunc::create([area] { area->removeAllChildren(); }),
                                             engine::RemoveSelf::create()));
    return true;
}

// Panel in and out ------------------------------------------------------------------------------------

std::vector<UI_List*> UI_List::panelsToMove() {
    if (!listsMoveTogether()) {
        return {this};
    }
    std::vector<UI_List*> lists;
    for (const auto& list : uilistVector) {
        lists.push_back(list.get());
    }
    // A list that has never been filled is not in the vector yet, but must move when asked.
    if (std::find(lists.begin(), lists.end(), this) == lists.end()) {
        lists.push_back(this);
    }
    return lists;
}

void UI_List::jiaziMoveIn() {
    for (UI_List* list : panelsToMove()) {
        engine::Node* panel = list->listRoot;
        // A panel in mid-move is skipped, so a call during a move out is ignored and not carried
        // out later.
        if (panel->getActionByTag(kTagPanelMove) || list->isListIn) {
            continue;
        }
        panel->setVisible(true);
        // Set when the move starts, not when it ends; isPanelMoving tells the two apart.
        list->isListIn = true;
        engine::Action* move = engine::MoveTo::create(kPanelMoveTime, list->homePosition);
        move->setTag(kTagPanelMove);
        panel->runAction(move);
    }
}

// With a panel 200 wide, a design width of 1000 and a scale of 0.5, this gives 1200 when lists
// move together and 600 when the list moves alone.
float UI_List::panelOutX() const {
    const float width = listRoot->getContentSize().width + engine::kDesignSize.width;
    return listsMoveTogether() ? width : width * listRoot->getScaleX();
}

bool UI_List::isPanelMoving() const { return listRoot->getActionByTag(kTagPanelMove) != nullptr; }

void UI_List::jiaziMoveOut(engine::Touch*) {
    const bool together = listsMoveTogether();
    for (UI_List* list : panelsToMove()) {
        engine::Node* panel = list->listRoot;
        if (!list->isListIn || !panel->isVisible() || panel->getActionByTag(kTagPanelMove)) {
            continue;
        }
        list->isListIn = false;
        const float x = list->panelOutX();
        // Keeps the list alive until the move has ended, as the callback still uses its nodes.
        engine::RefPtr<UI_List> kept(list);
        auto* move =
            engine::Sequence::create(engine::MoveTo::create(kPanelMoveTime, engine::Vec2(x, panel->getPositionY())),
                                     engine::CallFunc::create([kept, together] {
                                         // Cleared only after the panel has left, so during the
                                         // move listRewardIconRefresh still sees the old type.
                                         DropMediator::_curListType = listNone;
                                         if (!together) {
                                             if (kept->areaNode) {
                                                 if (engine::Node* row = kept->areaNode->getChildByTag(kTagRow)) {
                                                     row->removeFromParent();
                                                 }
                                             }
                                         }
                                         // Lists that move together keep their rows while hidden,
                                         // so jiaziMoveIn can show them again without a fill; a
                                         // list that moves alone has just lost its row and needs
                                         // one.
                                         kept->listRoot->setVisible(false);
                                     }));
        move->setTag(kTagPanelMove);
        panel->runAction(move);
    }
}

// Reward badges ---------------------------------------------------------------------------------------

void UI_List::listRewardIconRefresh() {
    // Only this list's own visibility is checked, though the badges below are added in every
    // filled list of the current type.
    if (!getParent() || !listRoot->isVisible()) {
        return;
    }
    engine::logText("_isRewardCacheDone :137");
    const int type = DropMediator::_curListType;
    if (type != listHair && type != listDress) {
        return;
    }
    for (const auto& list : uilistVector) {
        ListMediator* row = list->getListType() == type ? list->getRow() : nullptr;
        if (!row) {
            continue;
        }
        for (int position : ListTables::rewardPositions(type)) {
            // The row may be shorter than the table expects: with six icons, a reward position of
            // 6 or more has no cell.
            if (position >= static_cast<int>(row->getIcons().size())) {
                continue;
            }
            GameListIconMediator* cell = row->getIcons()[static_cast<size_t>(position)].get();
            // Skipping cells that already carry the badge makes repeated calls harmless, and the
            // flag keeps it off items already unlocked.
            if (!cell->getChildByTag(ListIconMediator::kTagRewardBadge) &&
                !list->isRewardFlagSet(static_cast<listType1>(type), position)) {
                cell->addBadge(kRewardBadgePicture);
            }
        }
    }
}
