/*
 * Builds the street from a background, a street layout with the buildings and a UI layout, then
 * turns touches into the pan down from the title or into entering a house. The street layout lives
 * in the single cell of a horizontal table view, and the background's x is worked out from that
 * table's container. run() must come before the skeletons and clouds, which are hung on nodes of
 * the loaded layouts. GameScene::_houseIndex decides between opening on the title and opening on
 * the street, and _isTouchEnabled closes the street to touches during the pan and once a building
 * has been tapped.
 */
#include "street/StreetMediator.h"

#include "state/CommonAssets.h"

#include <cmath>

#include "app/ADManager.h"
#include "app/GameReaderManager.h"
#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"
#include "engine/scene/LoadingBar.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/TableViewCell.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"
#include "street/LevelBar.h"
#include "street/StreetTables.h"

using namespace engine;

namespace {

// Added to the x of the start button, its ring and the title skeleton; measureStreet picks the
// value by whether the street is wide enough to scroll.
constexpr float kStartButtonOffsetScrolling = 47.79f;
constexpr float kStartButtonOffsetFixed = 30;
// The title view sits this far above the street, in layout points.
constexpr float kTitleViewHeight = 1536;
// Together with the speed below this sets the pace of the clouds: 1500 units at 37.5 a second take
// 40 seconds.
constexpr float kCloudRight = 1500;
constexpr float kCloudSpeed = 37.5f;
// A touch that travels further than this in x scrolled the street.
constexpr float kTapSlack = 10;

const Size& winSize() { return Director::getInstance()->getWinSize(); }

}  // namespace

StreetMediator* StreetMediator::create() { return createAutoreleased<StreetMediator>(); }

StreetMediator::StreetMediator() = default;

StreetMediator::~StreetMediator() = default;

bool StreetMediator::init() {
    if (!GameMediator::init()) {
        return false;
    }
    // Touches claimed by the street stay available to others, so a drag that starts on a building
    // can still scroll the table view.
    setSwallowTouches(false);
    scheduleUpdate();
    runAction(Sequence::create(DelayTime::create(2), CallFunc::create([this] { showGift(); })));
    return true;
}

void StreetMediator::update(float) {}

void StreetMediator::onEnter() {
    // Hidden before run(), because on a return visit run() ends up in UIMoveTopOrBottom, which
    // shows the buttons again.
    GameScene::setMenuButtonVisiable(false);
    run();
    initSkeleton();
    cloud();
    GameMediator::onEnter();
}

void StreetMediator::onExit() {
    // The store keeps the cake alive; it only has to leave the street's tree.
    if (Node* cake = GameData::getInstance()->getCakeNode()) {
        cake->removeFromParent();
    }
    GameMediator::onExit();
}

// Building the street --------------------------------------------------------------------------

Node* StreetMediator::uiChild(const char* name) const { return GameReaderManager::getNodeFromParent(_streetUI, name); }

Node* StreetMediator::streetChild(const char* name) const {
    return GameReaderManager::getNodeFromParent(_streetLayout.get(), name);
}

Node* StreetMediator::backgroundLayer() const {
    if (GameScene::gameScene) {
        if (Node* layer = GameScene::gameScene->getChildByTag(GameScene::kTagBackground)) {
            return layer;
        }
    }
    // Without a scene host (or a background layer) the street holds its own background.
    return const_cast<StreetMediator*>(this);
}

// Null when the node is absent or is not a loading bar, so callers test the result.
LoadingBar* StreetMediator::levelBar() const { return dynamic_cast<LoadingBar*>(uiChild("hua_level")); }

// The order matters: measureStreet needs the loaded layouts, the table's cell size needs the
// measured width, the start button needs the chosen offset, and openView shifts the finished
// table.
void StreetMediator::run() {
    log("%d:getWinSizex, %d:getWinSizey", static_cast<int>(winSize().width), static_cast<int>(winSize().height));
    startNewArcheryBattle();
    _isLevelCarry = false;
    loadLayouts();
    measureStreet();
    createTableView();
    prepareStartButton();
    openView();
    showLevelBar();
}

void StreetMediator::loadLayouts() {
    _streetBg = GameReaderManager::getNodeReaderFile("bg_jiejing.csb", LayoutAlign::bottom, ScaleRule::heightScale);
    backgroundLayer()->addChild(_streetBg, 0, kTagStreetBackground);
    // The home position is taken straight after alignment, before openView can lower the layouts
    // for the title view.
    _bgHomeY = _streetBg->getPositionY();
    _bgHomeX = _streetBg->getPositionX();

    Node* street = GameReaderManager::getNodeReaderFile("jiejing.csb", LayoutAlign::bottom, ScaleRule::heightScale);
    // Held here because the layout gets its parent later, when the table view asks for its cell.
    _streetLayout.reset(street);
    setReaderUINode(street);

    _streetUI = GameReaderManager::getNodeReaderFile("jiejing_ui.csb", LayoutAlign::bottom, ScaleRule::heightScale);
    addChild(_streetUI);
    _uiHomeY = _streetUI->getPositionY();
}

// Decides whether the street scrolls and sets the values that depend on it. The margin is read
// before the opening shift, which would otherwise be counted in it.
void StreetMediator::measureStreet() {
    Node* street = _streetLayout.get();
    // Where the alignment put the layout's left edge: 0 at 4:3, further right on a wider window.
    _streetMarginX = street->getBoundingBox().getMinX();
    const std::vector<Node*>& parts = _streetBg->getChildren();
    // The first child of the background gives the unscaled width; a background without children
    // gives 0 and therefore a street that does not scroll.
    _streetWidth = parts.empty() ? 0 : parts.front()->getContentSize().width * street->getScaleX();
    if (winSize().width < _streetWidth - kScrollMargin) {
        _startButtonOffsetX = kStartButtonOffsetScrolling;
        // Background and street move right by the amount openView later takes off the table's
        // offset. With a shift of 200 the background's home goes from 0 to 200, and a container at
        // -200 brings it back to 0.
        const float shift = kOpeningOffset * _streetBg->getScaleX();
        _streetBg->setPositionX(_streetBg->getPositionX() + shift);
        street->setPositionX(street->getPositionX() + shift);
        _bgHomeX = _streetBg->getPositionX();
    } else {
        // From here on a width of 0 means that the street does not scroll; tableCellSizeForIndex
        // and openView both read it that way.
        _streetWidth = 0;
        _startButtonOffsetX = kStartButtonOffsetFixed;
    }
}

void StreetMediator::createTableView() {
    _tableView = TableView::create(this, winSize());
    _tableView->setDirection(ScrollView::Direction::HORIZONTAL);
    _tableView->setPosition(Vec2::ZERO);
    _tableView->setTableDelegate(this);
    _tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    _tableView->setBounceable(false);
    // Scrolling stays off until openView allows it on a return visit or the pan from the title has
    // ended.
    _tableView->setScrollEnabled(false);
    _tableView->setDragOutEnabled(false);
    backgroundLayer()->addChild(_tableView);
    _tableView->reloadData();
}

void StreetMediator::prepareStartButton() {
    Node* button = startButton();
    Node* ring = startRing();
    if (!button || !ring) {
        return;
    }
    // The layout's scales are read before both parts are set to 0, since they are the targets of
    // the growth and the pulse.
    const float buttonScale = button->getScaleX();
    const float ringScale = ring->getScaleX();
    for (Node* part : {button, ring}) {
        part->setPositionX(part->getPositionX() + _startButtonOffsetX);
        part->setScale(0);
    }
    auto grow = [](float scale) {
        // The 3 second wait and 0.4 seconds of growth add up to the 3.4 second delay after which
        // the pulse starts.
        return Sequence::create(DelayTime::create(3), EaseBackOut::create(ScaleTo::create(0.4, scale)));
    };
    auto pulse = [](float scale) {
        // One beat lasts a second: 0.1 larger in the first half, back to the resting scale in the
        // second.
        return RepeatForever::create(Sequence::create(ScaleTo::create(0.5, scale + 0.1f), ScaleTo::create(0.5, scale)));
    };
    button->runAction(grow(buttonScale));
    ring->runAction(grow(ringScale));
    // The pulse starts as the ring has grown: until then the ring runs two actions, not ready.
    ring->runAction(Sequence::create(DelayTime::create(3.4), CallFunc::create([=] {
                                         button->runAction(pulse(buttonScale));
                                         ring->runAction(pulse(ringScale));
                                     })));
}

// The count of running actions is the state: two while the ring grows, one while it pulses, two
// again while decodeEnd spins it. Any further action put on the ring would make the button deaf
// for as long as it runs.
bool StreetMediator::isStartButtonReady() const {
    Node* ring = startRing();
    return ring && ring->getNumberOfRunningActions() == 1;
}

void StreetMediator::openView() {
    const bool firstVisit = GameScene::_houseIndex == houseStreet;
    if (firstVisit) {
        ADManager::hideBanner();
    }
    if (_streetWidth > 0) {
        const Vec2 offset = _tableView->getContentOffset();
        // Takes back the shift measureStreet gave the street layout, so the street appears where
        // the alignment put it but has room to scroll to the left.
        _tableView->setContentOffset(Vec2(offset.x - kOpeningOffset * _streetBg->getScaleX(), offset.y));
        _streetBg->setPositionX(_bgHomeX + _tableView->getContainer()->getPositionX());
        // A first visit leaves scrolling off here; the end of panDownToStreet turns it on.
        if (GameScene::_houseIndex == houseStreetReturn) {
            _tableView->setScrollEnabled(true);
        }
    }
    UIMoveTopOrBottom(firstVisit, true);
}

void StreetMediator::showLevelBar() {
    GameData* data = GameData::getInstance();
    // A threshold of 0, as at the top level, shows a full bar. Otherwise 30 hearts of 120 fill it
    // to 25.
    const int threshold = street::levelThreshold(data->levelExpVector, data->level);
    if (threshold > 0) {
        _levelPercentTarget = street::levelPercent(data->exp, threshold);
        if (LoadingBar* bar = levelBar()) {
            bar->setPercent(_levelPercentTarget);
        }
    } else if (LoadingBar* bar = levelBar()) {
        bar->setPercent(100);
    }
    Node* badge = uiChild("bg_level");
    if (badge && !badge->getChildren().empty()) {
        if (auto* number = dynamic_cast<Sprite*>(badge->getChildren().front())) {
            number->setTexture(street::levelPicture(data->level));
        }
    }
}

// Table view ----------------------------------------------------------------------------------

ptrdiff_t StreetMediator::numberOfCellsInTableView(TableView*) {
    // The count query doubles as a moment to line the background up with the container.
    decodeBgMove();
    return 1;
}

// The street's width, plus the alignment's margin so that the far end of a centred layout can be
// scrolled to as it can on a 4:3 window.
Size StreetMediator::tableCellSizeForIndex(TableView*, ptrdiff_t) {
    // Includes the margin only for a scrolling street; a street that fits gets a cell of width 0.
    const float width = _streetWidth > 0 ? _streetWidth + _streetMarginX : 0;
    return Size(width, winSize().height);
}

TableViewCell* StreetMediator::tableCellAtIndex(TableView* table, ptrdiff_t idx) {
    if (TableViewCell* cell = table->cellAtIndex(idx)) {
        return cell;
    }
    TableViewCell* cell = TableViewCell::create();
    cell->setContentSize(tableCellSizeForIndex(table, idx));
    if (Node* street = _streetLayout.get()) {
        if (street->getParent()) {
            // Moves the layout over from its former cell without cleanup, so actions running
            // inside it go on. _streetLayout keeps it alive while it has no parent.
            street->removeFromParentAndCleanup(false);
        }
        cell->addChild(street);
    }
    return cell;
}

void StreetMediator::decodeBgMove() {
    // _tableView stays unset until TableView::create has returned, so a count asked for during
    // creation leaves the background alone. Before the pan has ended the house index keeps this
    // from acting too.
    if (GameScene::_houseIndex != houseStreetReturn || !_tableView || !_streetBg) {
        return;
    }
    _streetBg->setPositionX(_bgHomeX + _tableView->getContainer()->getPositionX());
}

// Skeletons and clouds -------------------------------------------------------------------------

void StreetMediator::initSkeleton() {
    const Vec2 inside(-kOpeningOffset, 0);
    // The lists are emptied first, since onEnter can run again on the same object and old entries
    // would shift the indices.
    _buildings.clear();
    _heldBuildings.clear();
    _fireflies.clear();
    _buildingTable = street::buildings();
    for (const street::Building& building : _buildingTable) {
        const StreetBuilding& look = building.look;
        Node* parent = streetChild(look.layoutNode);
        if (!parent) {
            log("street: no node %s in the street layout for %s", look.layoutNode, look.skeleton);
        }
        SpineNode* skeleton = GameOther::create_skeleton(parent, look.skeleton, "daiji", inside, true);
        // Pushed even without a parent, so that _buildings[i] keeps matching _buildingTable[i].
        // buildingAt, houseForBuilding and the decorations all rely on that shared index.
        _buildings.push_back(skeleton);
        _heldBuildings.emplace_back(skeleton);
    }
    for (size_t i = 0; i < _buildingTable.size(); ++i) {
        if (_buildingTable[i].look.firefly) {
            // While hidden a firefly takes no taps, because isTouchable refuses an invisible node.
            _buildings[i]->setVisible(false);
            _fireflies.push_back(_buildings[i]);
        }
    }
    GameOther::create_skeleton(streetChild("qianjingdonghua"), "jiejing_qianceng", "daiji", Vec2(512, 1152), true);
    SpineNode* title = GameOther::create_skeleton(uiChild("biaotidonghua"), "kaichang_timu", "donghua",
                                                  Vec2(437 + _startButtonOffsetX, 1202), false);
    // Plays the opening once and queues the looping idle animation behind it.
    title->setAnimation(0, "donghua", false);
    title->addAnimation(0, "daiji", true);
    for (size_t i = 0; i < _buildingTable.size(); ++i) {
        if (_buildingTable[i].look.secondSkin) {
            _buildings[i]->setSkin("pifu2");
            // After a change of skin the slots are put back to their setup pose, so that they show
            // the new skin's attachments.
            _buildings[i]->setSlotsToSetupPose();
        }
    }
    // Has to follow the skin changes: resetting slots to the setup pose also resets their colours
    // and would bring hidden decorations back.
    hideClosedDecorations();
}

// Changes the alpha of the named slots of one building; names the skeleton does not have are
// skipped.
void StreetMediator::setDecorationAlpha(int building, const std::vector<std::string>& slots, float alpha) {
    for (const std::string& name : slots) {
        if (engine::Slot* slot = _buildings[building]->findSlot(name)) {
            slot->color.a = alpha;
        }
    }
}

void StreetMediator::hideClosedDecorations() {
    const std::vector<int>& bits = GameData::getInstance()->giftBoxStateVector;
    for (const street::Decoration& decoration : street::decorations()) {
        // Each building has one number whose bits mark opened decorations, and a building beyond
        // the stored list counts as 0. With a stored 5, the decorations with bits 1 and 4 stay
        // visible and the one with bit 2 is hidden.
        const int opened = decoration.building < static_cast<int>(bits.size()) ? bits[decoration.building] : 0;
        if ((opened & decoration.bit) == 0) {
            setDecorationAlpha(decoration.building, decoration.slots, 0);
        }
    }
}

void StreetMediator::cloud() {
    Node* clouds = streetChild("cloud");
    if (!clouds) {
        return;
    }
    for (Node* child : clouds->getChildren()) {
        const std::string& name = child->getName();
        if (name != "cloud1" && name != "cloud2" && name != "cloud3" && name != "cloud4") {
            continue;
        }
        if (auto* sprite = dynamic_cast<Sprite*>(child)) {
            // The node's name picks the picture: "cloud2" becomes "cloud2_jiejing.png".
            sprite->setTexture(name + "_jiejing.png");
        }
        setYunAction(child);
    }
}

void StreetMediator::setYunAction(Node* cloud) {
    // With the anchor on the left edge, x is the cloud's left side, and the cloud is fully past a
    // limit on the right once x reaches it.
    cloud->setAnchorPoint(Vec2(0, 0.5f));
    const float width = cloud->getContentSize().width * cloud->getScaleX();
    // Distance of the first leg, from wherever the layout placed the cloud: from x = 750 it is 750
    // and takes 20 seconds. The duration uses the absolute value, so a cloud that starts beyond
    // 1500 does not get a negative time.
    const float toRight = kCloudRight - cloud->getPositionX();
    const float y = cloud->getPositionY();
    // The width is added because a lap starts with the cloud wholly off the left side; a cloud 300
    // wide travels 1800 in 48 seconds.
    const float lap = kCloudRight + width;
    cloud->runAction(
        Sequence::create(MoveBy::create(std::fabs(toRight) / kCloudSpeed, Vec2(toRight, 0)),
                         RepeatForever::create(Sequence::create(Place::create(Vec2(-kOpeningOffset - width, y)),
                                                                MoveBy::create(lap / kCloudSpeed, Vec2(lap, 0))))));
}

// Opening and returning views ------------------------------------------------------------------

void StreetMediator::UIMoveTopOrBottom(bool top, bool immediate) {
    // Three cases: top parks the layouts at the title whatever immediate says, immediate puts them
    // at their home heights, and otherwise they pan down.
    Node* street = _streetLayout.get();
    if (top) {
        for (const char* name : {"hua_level_bg", "hua_level", "bg_level", "slideleft"}) {
            if (Node* node = uiChild(name)) {
                node->setVisible(false);
            }
        }
        // The title's height is in layout points, so each layout's own scale is applied: at 0.5 it
        // sinks by 768.
        _streetBg->setPositionY(_bgHomeY - kTitleViewHeight * _streetBg->getScaleY());
        // The street uses the background's home height, as both are loaded with the same alignment
        // and scale rule.
        street->setPositionY(_bgHomeY - kTitleViewHeight * street->getScaleY());
        _streetUI->setPositionY(_uiHomeY - kTitleViewHeight * _streetUI->getScaleY());
        return;
    }
    if (immediate) {
        _streetBg->setPositionY(_bgHomeY);
        street->setPositionY(_bgHomeY);
        _streetUI->setPositionY(_uiHomeY);
        GameScene::setMenuButtonVisiable(true);
        if (Node* slide = uiChild("slideleft")) {
            slide->setVisible(false);
        }
        return;
    }
    panDownToStreet();
}

void StreetMediator::panDownToStreet() {
    for (const char* name : {"hua_level_bg", "hua_level", "bg_level"}) {
        GameOther::nodeEaseMoveInOrOut(uiChild(name), false, true, 4, 0);
    }
    auto moveToY = [](Node* node, float y) {
        // The x is fixed when the action is made, so nothing may scroll during the pan; this is
        // why scrolling is enabled at its end.
        return Sequence::create(DelayTime::create(1), MoveTo::create(3, Vec2(node->getPositionX(), y)));
    };
    _streetUI->runAction(moveToY(_streetUI, _uiHomeY));
    _streetBg->runAction(moveToY(_streetBg, _bgHomeY));
    Node* street = _streetLayout.get();
    street->runAction(Sequence::create(moveToY(street, _bgHomeY), CallFunc::create([this] {
                                           // Set before scrolling is enabled, because decodeBgMove
                                           // ignores the table until the index says
                                           // houseStreetReturn. It also makes the next openView go
                                           // straight to the street.
                                           GameScene::_houseIndex = houseStreetReturn;
                                           _tableView->setScrollEnabled(true);
                                           GameScene::setMenuButtonVisiable(true);
                                           GameScene::setMenuButtonMoveInOrOut(true);
                                           ADManager::showBanner();
                                           _isTouchEnabled = true;
                                       })));
}

// Touches --------------------------------------------------------------------------------------

int StreetMediator::buildingAt(const Vec2& point) const {
    // Where boxes overlap, the building listed first in the table wins; -1 means none was hit.
    for (size_t i = 0; i < _buildings.size(); ++i) {
        // A building without its layout node is not on the street.
        if (_buildings[i]->getParent() && GameOther::getIsSkeletonNode(_buildings[i], _buildings[i], point, false)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool StreetMediator::onTouchBegan(Touch* touch, Event*) {
    // The logo's street is built unseen during the splash and must not open houses.
    if (!_isTouchEnabled || !isVisibleInTree()) {
        return false;
    }
    GameScene* host = GameScene::gameScene;
    // A touch the menu layer reports as its own is refused before any building is tried.
    if (host && host->_menuLayer &&
        host->_menuLayer->menuButton(touch, false, host->_menuNextButton, host->_menuBackButton)) {
        return false;
    }
    setIsAutoStreet(true);
    _touchBeganPoint = touch->getLocation();
    if (buildingAt(_touchBeganPoint) >= 0) {
        return true;
    }
    Node* ring = startRing();
    // An opacity of 255 marks a start button not yet used. Claiming it sets 254, which looks the
    // same but stops a second claim.
    if (isStartButtonReady() && ring->getOpacity() == 255 &&
        GameOther::getIsClickNode(startButton(), _touchBeganPoint, false, false)) {
        ring->setOpacity(254);
        return true;
    }
    setClickTargetNode(nullptr);
    if (host && host->_menuLayer) {
        // A touch that hit neither a building nor the start button is offered to the menu layer
        // and not claimed by the street.
        host->_menuLayer->menuButton(touch, true, true, true);
    }
    return false;
}

void StreetMediator::onTouchMoved(Touch*, Event*) {}

void StreetMediator::onTouchEnded(Touch* touch, Event*) { decodeEnd(touch); }

void StreetMediator::onTouchCancelled(Touch* touch, Event*) { decodeEnd(touch); }

void StreetMediator::decodeEnd(Touch* touch) {
    // The scroll position is stored first, before any of the returns below, so that it is kept for
    // scrolls and taps alike.
    GameData::getInstance()->setStreetVec2(_tableView->getContentOffset());
    // Tested with the point where the touch began, so a finger that slides off the button still
    // triggers it.
    if (isStartButtonReady() && GameOther::getIsClickNode(startButton(), _touchBeganPoint, false, false)) {
        GameSoundManager::playEffect(kButtonupSound);
        UIMoveTopOrBottom(false, false);
        startRing()->runAction(RotateBy::create(0.5, 360));
        // Stays off until the callback at the end of the pan turns it on again.
        _isTouchEnabled = false;
        return;
    }
    // Only x is compared: a move of exactly 10 still counts as a tap, and vertical movement is
    // ignored.
    if (std::fabs(touch->getLocation().x - _touchBeganPoint.x) > kTapSlack) {
        return;
    }
    const int index = buildingAt(_touchBeganPoint);
    if (index >= 0) {
        enterBuilding(index);
    }
}

houseType StreetMediator::houseForBuilding(int index, const Vec2& point) const {
    const street::Building& building = _buildingTable[static_cast<size_t>(index)];
    const StreetBuilding& look = building.look;
    // A building with a slot has two targets: a tap on the slot goes on to the building's own
    // house, a tap elsewhere on it leads to offSlotHouse.
    if (look.slot && !GameOther::getIsSlotNode(_buildings[index], look.slot, point)) {
        return look.offSlotHouse;
    }
    return building.opensHouse() ? building.house->number : houseNone;
}

void StreetMediator::enterBuilding(int index) {
    // Cleared first so that a second tap cannot start another loading; when a house opens, it is
    // not set again here.
    _isTouchEnabled = false;
    SpineNode* building = _buildings[index];
    GameSoundManager::playEffect("enter.mp3");
    const houseType house = houseForBuilding(index, _touchBeganPoint);
    if (house != houseNone) {
        GameScene::setLoading(GameScene::gameScene, house, kUsualLoadingDelay, false);
    } else {
        // A firefly with no house: the street takes touches again once its animation has played.
        const SkeletonAnimation* animation = building->getSkeletonData().findAnimation("donghua");
        const float duration = animation ? animation->getDuration() : 0;
        // Falls back to 1 second when the animation is missing or has no length, so touches do
        // come back.
        scheduleOnce([this](float) { _isTouchEnabled = true; }, duration > 0 ? duration : 1.0f, "fireflyTapDone");
    }
    building->setAnimation(0, "donghua", false);
    const Size box = building->getBoundingBox().size;
    // Places the particles at the middle of the box: (100, 50) for a box of 200 x 100.
    GameOther::create_particle(building, "enter.plist", Vec2(box.width * 0.5f, box.height * 0.5f), 1, "");
}
