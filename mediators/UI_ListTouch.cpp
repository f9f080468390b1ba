// The item list's answers to its icons: taps with their locks, and pulling an icon out of the row.
#include <algorithm>

#include "app/ADManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "app/UI_alert.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "mediators/GameListIconMediator.h"
#include "mediators/ListMediator.h"
#include "mediators/UI_List.h"
#include "state/GameData.h"
#include "state/GameOther.h"

namespace {

// How long an icon must be held without moving before it comes out of the row.
constexpr float kPressDelay = 0.2f;
constexpr float kFlyBackTime = 0.3f;
const char* const kPressTimerKey = "listPressTimer";

// The back image's wiggle: (distance, seconds) pairs, each down then up.
constexpr struct { float distance, seconds; } kWiggle[] = {{20, 0.1f}, {15, 0.2f}, {10, 0.2f}, {5, 0.2f}};

// Each step goes down and back up by the same distance, so the back image ends where it began. The
// four swings of 20, 15, 10 and 5 take 2 * (0.1 + 0.2 + 0.2 + 0.2) = 1.4 seconds.
void wiggle(engine::Node* back) {
    std::vector<engine::Action*> steps;
    for (const auto& step : kWiggle) {
        steps.push_back(engine::MoveBy::create(step.seconds, engine::Vec2(0, -step.distance)));
        steps.push_back(engine::MoveBy::create(step.seconds, engine::Vec2(0, step.distance)));
    }
    back->runAction(engine::Sequence::create(steps));
}

}  // namespace

// The list's own touches ------------------------------------------------------------------------------

bool UI_List::onTouchBeganVirtual(engine::Touch* touch) {
    // Offers the touch to the menu first and passes it to setMenuLayerTouch only if menuButton
    // does not take it. The result is false either way, so the list never claims a touch for
    // itself.
    if (GameScene::gameScene && GameScene::gameScene->_menuLayer) {
        MenuLayer* menu = GameScene::gameScene->_menuLayer;
        if (!menu->menuButton(touch, false, GameScene::gameScene->_menuNextButton, false)) {
            setMenuLayerTouch(menu, touch);
        }
    }
    return false;
}

void UI_List::onTouchMovedVirtual(engine::Touch*) {}
void UI_List::onTouchEndedVirtual(engine::Touch*) {}

// Relies on the icon being a direct child of its cell; a null icon or another kind of parent gives
// null.
GameListIconMediator* UI_List::cellOf(engine::Sprite* icon) const {
    return icon ? dynamic_cast<GameListIconMediator*>(icon->getParent()) : nullptr;
}

// Taps ------------------------------------------------------------------------------------------------

void UI_List::onListClick(engine::Sprite* icon, int position) {
    // Set before the checks, so even a tap that is then ignored makes this list's type the current
    // one.
    DropMediator::_curListType = getListType();
    GameListIconMediator* cell = cellOf(icon);
    if (!icon || !cell || icon->getName() == "zpm_touming" || GameOther::isGray(icon)) {
        return;
    }
    // A level lock ends the tap here even when no popup is created. The level shown is read from
    // the badge's picture name, so the two must stay in step.
    if (engine::Node* badge = cell->getChildByTag(ListIconMediator::kTagLevelBadge)) {
        auto* picture = dynamic_cast<engine::Sprite*>(badge);
        if (UI_alert* popup =
                UI_alert::createLevelLock(UI_alert::levelOfBadge(picture ? picture->getImageName() : ""))) {
            addChild(popup, 10);
        }
        return;
    }
    if (cell->getChildByTag(ListIconMediator::kTagRewardBadge)) {
        openRewardBadge(cell, position);
        return;
    }
    // From here on the tap counts as a choice: the icon gets its normal colour before the activity
    // is told.
    GameOther::changeGRAYNodeToWhite(icon);
    if (ButtonMediator* activity = getOwner()) {
        activity->listClick(this, icon, position);
    }
}

void UI_List::removeRewardBadge(engine::Node* cell) {
    engine::Node* badge = cell->getChildByTag(ListIconMediator::kTagRewardBadge);
    if (!badge) {
        return;
    }
    // The shared vectors are cleared of the badge while its parent still holds it. Removing it
    // from the parent first could release it and leave the comparison with a dead pointer.
    GameData* data = GameData::getInstance();
    for (auto* badges : {&data->listRewardIconVector1, &data->listRewardIconVector2}) {
        badges->erase(
            std::remove_if(badges->begin(), badges->end(), [badge](const auto& b) { return b.get() == badge; }),
            badges->end());
    }
    badge->removeFromParent();
}

// The video the host shows unlocks the item; the activity hears nothing of the tap.
void UI_List::openRewardBadge(engine::Node* cell, int position) {
    // With more than one reward left, only the tapped badge goes. Otherwise every badge recorded
    // in the two vectors is taken off its cell, while only the tapped position gets its flag.
    if (ADManager::rewardCount > 1) {
        removeRewardBadge(cell);
    } else {
        GameData* data = GameData::getInstance();
        for (auto* badges : {&data->listRewardIconVector1, &data->listRewardIconVector2}) {
            for (const auto& badge : *badges) {
                if (badge) {
                    badge->removeFromParent();
                }
            }
            badges->clear();
        }
        // Covers a tapped badge that was not in the vectors; if the loop has already removed it,
        // this does nothing.
        removeRewardBadge(cell);
    }
    // Set before the video is requested, so a refresh or refill from here on does not put the
    // badge back.
    setRewardFlag(static_cast<listType1>(getListType()), position);
    ADManager::showRewardInterstial();
}

void UI_List::setRewardFlag(listType1 type, int position) {
    GameData* data = GameData::getInstance();
    const int list = ListTables::rewardFlagList(type);
    // Also skips the separate hair record below, which is reached only for types with a flag list.
    if (list < 0 || list >= static_cast<int>(data->listFlagVectors.size())) {
        return;
    }
    GameData::BoolList& flags = data->listFlagVectors[static_cast<size_t>(list)];
    if (position >= 0 && position < static_cast<int>(flags.size())) {
        flags[static_cast<size_t>(position)] = true;
    }
    if (type != listHair) {
        return;
    }
    // The hair record is indexed by rank among the reward positions, not by row position. With
    // reward positions {3, 7, 12}, position 7 has rank 1 and sets hair[1]. A position not found
    // has a rank equal to the size and is ignored.
    const auto rank = std::find(hairRewardPositions.begin(), hairRewardPositions.end(), position);
    GameData::BoolList hair = data->gethuazhuangADVector();
    const size_t k = static_cast<size_t>(rank - hairRewardPositions.begin());
    if (rank != hairRewardPositions.end() && k < hair.size()) {
        hair[k] = true;
        // The flags were changed in a local copy, so they must be handed back.
        data->sethuazhuangADVector(hair);
    }
}

// Drag out of the row ---------------------------------------------------------------------------------

void UI_List::onTouchListBegan(engine::Sprite* icon, engine::Touch* touch, int position) {
    // The press is saved because the timer fires later without a touch of its own; dragOutByPress
    // replays it from these fields.
    pressLocation = touch->getLocation();
    pressSprite = icon;
    pressPosition = position;
    isPressMoved = false;
    ListMediator* row = getRow();
    if (!row || !row->getTableView()->isDragOutEnabled()) {
        return;
    }
    // Drops the timer of an earlier press, so only the latest one can pull an icon out.
    unschedule(kPressTimerKey);
    scheduleOnce([this](float) { dragOutByPress(); }, kPressDelay, kPressTimerKey);
}

void UI_List::dragOutByPress() {
    ListMediator* row = getRow();
    engine::TableView* table = row ? row->getTableView() : nullptr;
    // The press is void if the finger has moved, an icon is already out, the table is scrolling or
    // no cell is held any more.
    if (!table || isPressMoved || _dropIcon || table->isMoving() || !table->getTouchedCell() || !pressSprite) {
        return;
    }
    // Tells the table first, so it knows of the drag before the activity is called.
    table->markDragOutBegun();
    onBeginTouch(pressLocation, pressSprite, pressPosition);
}

void UI_List::onBeginTouch(const engine::Vec2& location, engine::Sprite* icon, int position) {
    if (isPressMoved || !isActive || _dropIcon || !icon) {
        return;
    }
    GameListIconMediator* cell = cellOf(icon);
    if (!cell) {
        return;
    }
    // Set even when no drag icon is made below; onMoveTouch therefore checks for both.
    isListDragging = true;
    if (icon->getName() != "zpm_touming") {
        engine::Node* piece = cell->getChildByTag(ListIconMediator::kTagPiece);
        engine::Node* taken = nullptr;
        // A visible piece that is not jumping is dragged by preference. Otherwise the icon itself
        // is taken and the back image, if there is one, wiggles.
        if (piece && piece->isVisible() && !piece->getActionByTag(ButtonMediator::kTagJump)) {
            taken = piece;
        } else if (cell->getIcon()) {
            if (engine::Node* back = cell->getChildByTag(ListIconMediator::kTagBackImage)) {
                wiggle(back);
            }
            taken = cell->getIcon();
        }
        if (auto* source = dynamic_cast<engine::Sprite*>(taken)) {
            addDropIcon1(source, location);
            // The drag icon carries its row position, so it can be matched to its entry later.
            _dropIcon->setUserDataInt(position);
            // Holds the hidden source so that flyDragIconBack can find its place and show it
            // again, even if its cell leaves the row meanwhile.
            dragPiece.reset(source);
            source->setVisible(false);
        }
    }
    if (ButtonMediator* activity = getOwner()) {
        activity->listBegin(location, cell);
    }
}

void UI_List::onMoveTouch(engine::Touch* touch, engine::Sprite* icon, int) {
    // Set even without a drag, which is what stops a pending press from pulling the icon out.
    isPressMoved = true;
    if (!isListDragging || !_dropIcon) {
        return;
    }
    // The touch is in world coordinates, while the drag icon is placed in the list's own space.
    _dropIcon->setPosition(convertToNodeSpace(touch->getLocation()));
    if (ButtonMediator* activity = getOwner()) {
        activity->listMoved(touch, _dropIcon, icon);
    }
}

// A drop no activity takes flies back to its piece, which shows again.
void UI_List::flyDragIconBack() {
    // The tag check keeps a second end event from starting another flight.
    if (!_dropIcon || _dropIcon->getActionByTag(kTagFlyBack)) {
        return;
    }
    engine::RefPtr<engine::Node> piece = dragPiece;
    // The target is fixed when the flight starts and does not follow the row if it scrolls.
    // Without a piece the icon stays where it is until the time is up.
    const engine::Vec2 home = piece ? convertToNodeSpace(piece->getWorldPosition()) : _dropIcon->getPosition();
    const float rotation = piece ? piece->getRotation() : 0;
    engine::Sprite* icon = _dropIcon;
    auto* flight = engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kFlyBackTime, home),
                                                                  engine::RotateTo::create(kFlyBackTime, rotation)),
                                            engine::CallFunc::create([piece] {
                                                if (piece) {
                                                    piece->setVisible(true);
                                                }
                                            }),
                                            engine::CallFunc::create([this, icon] {
                                                // By the time the flight ends another drag icon may
                                                // be out; only the one that flew is cleaned up.
                                                if (_dropIcon == icon) {
                                                    onEndCallBackManural();
                                                }
                                            }));
    flight->setTag(kTagFlyBack);
    _dropIcon->runAction(flight);
}

void UI_List::onEndTouch(const engine::Vec2& location, engine::Sprite* icon, int position) {
    isPressMoved = false;
    unschedule(kPressTimerKey);
    // The flight starts before the activity hears of the drop, so listEnded runs with the icon
    // already on its way back.
    flyDragIconBack();
    isListDragging = false;
    if (ButtonMediator* activity = getOwner()) {
        activity->listEnded(location, icon, position);
    }
}

void UI_List::onTouchListEnd(engine::Sprite* icon, engine::Touch* touch, int position) {
    unschedule(kPressTimerKey);
    ListMediator* row = getRow();
    // A flight already under way means the drop has been reported, so after onEndTouch the
    // activity is not told a second time.
    if (!row || !row->getTableView()->isDragOutEnabled() || !_dropIcon || _dropIcon->getActionByTag(kTagFlyBack)) {
        return;
    }
    flyDragIconBack();
    isListDragging = false;
    if (ButtonMediator* activity = getOwner()) {
        activity->listEnded(touch->getLocation(), icon, position);
    }
}
