/*
 * Runs the table in two phases, first laying tableware from a tray, then serving from the food
 * desk. onRun finds the layout nodes, resets the records and shows a random variant of each tray
 * category, so it has to come before initUI, which slides the tray in. The next button sends the
 * tray out and the desk in. Both phases share _variantOf and _itemOrigin, indexed by category, and
 * slideDesk resets them at the change. checkDone offers the menu button once the table is laid.
 */
#include "games/casual/UI_canzhuo.h"

#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/MenuLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "games/casual/TableCategories.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

namespace {

// Fills _itemOrigin wherever no position has been stored yet.
const engine::Vec2 kNotRecorded(-1, -1);

// One slide of a tray piece: the piece's name, its shadow's, the side and the delay.
struct TraySlide {
    const char* piece;
    const char* shadow;
    bool fromLeft;
    float delay;
};

// Ordered in pairs from the middle outwards: 3 and 4 at once, 2 and 5 after 0.5 s, 1 and 6 after 1
// s. The same delays serve both directions.
constexpr TraySlide kTraySlides[] = {
    {"3", "_tuopanying_1", true, 0},     {"4", "_tuopanying_2", false, 0}, {"2", "_tuopanying_0", true, 0.5f},
    {"5", "_tuopanying_3", false, 0.5f}, {"1", "_tuopanying", true, 1.0f}, {"6", "_tuopanying_4", false, 1.0f},
};

// One slide of a desk category: its index, the side and the delays in and out.
struct DeskSlide {
    int category;
    bool fromLeft;
    float delayIn;
    float delayOut;
};

// The delays in start at 1.5 s because the desk is called in together with the tray's exit, whose
// last pair sets off at 1 s.
constexpr DeskSlide kDeskSlides[] = {
    {2, true, 1.5f, 0},     {3, false, 1.5f, 0},   {1, true, 2.0f, 0.5f},
    {4, false, 2.0f, 0.5f}, {0, true, 2.5f, 1.0f}, {5, false, 2.5f, 1.0f},
};

// Takes a null parent and any index, so calls can be nested without a check at each level.
engine::Node* childAt(engine::Node* parent, int index) {
    if (!parent || index < 0 || static_cast<size_t>(index) >= parent->getChildren().size()) {
        return nullptr;
    }
    return parent->getChildren()[index];
}

}  // namespace

UI_canzhuo* UI_canzhuo::create() { return engine::createAutoreleased<UI_canzhuo>(); }

void UI_canzhuo::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

void UI_canzhuo::onRun() {
    ButtonMediator::instance = this;
    _phase = TablePhase::waiting;
    _drag.piece = _drag.food = nullptr;
    _bell = nullptr;
    _praiseCount = 0;

    // Loaded only once; a second entry reuses the nodes instead of adding another copy of the
    // layout.
    if (!_bottom) {
        engine::Node* loaded = GameReaderManager::getNodeReaderFile("canzhuo_ui.csb", "bottom", 0);
        addChild(loaded);
        engine::Node* bottom = loaded->getChildByName("bottom");
        // Falls back to the loaded root when it has no child of that name, so _bottom can be used
        // below without a test.
        _bottom = bottom ? bottom : loaded;
    }
    _tray = _bottom->getChildByName("tuopan");
    _trayShadow = _bottom->getChildByName("tuopanyiying");
    _foodDesk = _bottom->getChildByName("shiwu");
    if (_tray) {
        _tray->setVisible(true);
    }
    if (_foodDesk) {
        _foodDesk->setVisible(false);
    }

    _variantOf.assign(tablecategory::kCount, 0);
    for (int& variant : _variantOf) {
        // The number is used as a child index further down: 4 shows the fifth picture of the
        // category.
        variant = engine::randomInt(0, 5);
    }
    _itemOrigin.assign(tablecategory::kCount, kNotRecorded);
    _trayNames.clear();
    _foodNames.clear();
    for (int i = 0; i < tablecategory::kCount; ++i) {
        _trayNames.emplace_back(tablecategory::trayName(i));
        _foodNames.emplace_back(tablecategory::foodName(i));
    }
    _trayPlaced.assign(tablecategory::kCount, false);
    // One entry a plate place of the layout.
    _plateFilled.clear();
    if (engine::Node* plates = layoutChild("shiwuweizhi")) {
        // Sized by the layout, so the number of plates can change there without a change here.
        _plateFilled.assign(plates->getChildren().size(), false);
        for (engine::Node* place : plates->getChildren()) {
            place->setUserDataInt(0);
        }
    }
    if (MenuLayer::_backMenuSprite) {
        MenuLayer::_backMenuSprite->setVisible(false);
    }
    for (int i = 0; i < tablecategory::kCount; ++i) {
        engine::Node* container = childAt(childAt(_tray, i), 0);
        // Null when the category has fewer pictures than the drawn index; that category is then
        // left as the layout has it.
        if (engine::Node* shown = childAt(container, _variantOf[i])) {
            shown->setVisible(true);
        }
    }
}

engine::Node* UI_canzhuo::layoutChild(const std::string& name) const {
    return readerUINode ? readerUINode->getChildByName(name) : nullptr;
}

void UI_canzhuo::initUI() { deskMoveInorOut(true, true); }

// The menu bar has already unlocked itself: the tray goes, the food desk comes.
void UI_canzhuo::onNextButton() {
    // A second press would slide both again and wipe the records of food already being served.
    if (isFoodPhase()) {
        return;
    }
    // Both slides start in the same call; only the delays in the two tables keep them apart.
    deskMoveInorOut(true, false);
    deskMoveInorOut(false, true);
}

void UI_canzhuo::deskMoveInorOut(bool tray, bool in) {
    if (tray) {
        slideTray(in);
    } else {
        slideDesk(in);
    }
}

void UI_canzhuo::slideTray(bool in) {
    // Set before the check for the tray, so the phase moves on even without one. The way out
    // leaves the phase to slideDesk.
    if (in) {
        _phase = TablePhase::laying;
    }
    if (!_tray) {
        return;
    }
    for (const TraySlide& slide : kTraySlides) {
        engine::Node* piece = _tray->getChildByName(slide.piece);
        if (!piece) {
            continue;
        }
        // A piece at x 200 that is 120 wide gets 320 on the way in; the way out passes 0.
        const float distance = in ? piece->getPositionX() + piece->getContentSize().width : 0;
        GameOther::nodeEaseMoveInOrOut(piece, slide.fromLeft, in, slide.delay, distance);
        engine::Node* shadow = _trayShadow ? _trayShadow->getChildByName(slide.shadow) : nullptr;
        // The shadow gets the piece's own side, delay and distance, or the two would drift apart.
        GameOther::nodeEaseMoveInOrOut(shadow, slide.fromLeft, in, slide.delay, distance);
    }
}

void UI_canzhuo::slideDesk(bool in) {
    if (in) {
        _phase = TablePhase::serving;
        if (_foodDesk) {
            _foodDesk->setVisible(true);
        }
        // From here an index means a food category, so the tray's random variants and stored
        // positions must not carry over.
        _variantOf.assign(tablecategory::kCount, 0);
        _itemOrigin.assign(tablecategory::kCount, kNotRecorded);
    }
    for (const DeskSlide& slide : kDeskSlides) {
        engine::Node* category = childAt(_foodDesk, slide.category);
        if (!category) {
            continue;
        }
        float distance = 0;
        if (in && slide.fromLeft) {
            engine::Node* first = childAt(category, 0);
            const float x = first ? first->getPositionX() : 0;
            const float w = first ? first->getContentSize().width : 0;
            // Worked out from the category's first item: at x 100 and 50 wide it gives 2 * (300 +
            // 50) = 700. Categories from the right pass 0.
            distance = 2 * (3 * x + w);
        }
        GameOther::nodeEaseMoveInOrOut(category, slide.fromLeft, in, in ? slide.delayIn : slide.delayOut, distance);
    }
}

// Every tableware place and both cup places hold something; the tablecloth does not count.
void UI_canzhuo::checkDone() {
    for (const char* name : {"canjuweizhi1", "beiziweizhi"}) {
        engine::Node* places = layoutChild(name);
        if (!places) {
            // A missing group counts as not done, so the button is not offered.
            return;
        }
        for (engine::Node* place : places->getChildren()) {
            // A place counts as filled as soon as it has a child node, whatever that is.
            if (place->getChildren().empty()) {
                return;
            }
        }
    }
    if (GameScene::gameScene && GameScene::gameScene->_menuLayer) {
        GameScene::gameScene->_menuLayer->setBackMenuShowOrHide(true);
    }
}
