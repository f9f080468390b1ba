/*
 * Runs a tangram puzzle, from laying out the board and shapes to dragging them into place. On
 * entering, the scene resets its counters, builds cells and shapes, offers the first shape and
 * starts the hints. A touch either works a button or picks up a shape, and its end snaps the shape
 * to cells, returns it to where the drag began, or throws it home. A piece's stored integer is its
 * cell, or -1 off the board; a cell's is 1 when taken. outCubeVector lists the placed shapes, and
 * all of these must change together.
 */
#include "games/casual/TanGramScene.h"

#include <algorithm>

#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "games/casual/TanGramShapes.h"
#include "state/CommonAssets.h"
#include "state/GameOther.h"

namespace {

const char* const kRotateButton = "anniu_rotate_pintu";
const char* const kChangeButton = "anniu_change_pintu";
const char* const kFirstHand = "handClick_1";
const char* const kSecondHand = "handClick_2";

}  // namespace

TanGramScene* TanGramScene::create() { return engine::createAutoreleased<TanGramScene>(); }

void TanGramScene::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

void TanGramScene::onExit() { ButtonMediator::onExit(); }

// Start ---------------------------------------------------------------------------------------------

void TanGramScene::onRun() {
    _praiseCount = 0;
    _offerIndex = 0;
    _guideStep = 0;
    _offeredPiece = nullptr;
    _isDragging = false;
    // The sprite is made just to read its width. sourceCube, snap and throwOut scale by this
    // value, so it has to be set before any shape is built.
    _cellSize = engine::Sprite::create(std::string("chuifengji1") + tangram::pictureSuffix())->getContentSize().width;

    initGrid();
    // showNextCube and guide both read _shapes, so the shapes must exist before either is called.
    sourceCube();
    showNextCube();
    showCoverLater();
    startButtonPulses();
    guide();
}

// Numbers the cells column by column from the bottom: cell kRows has column 1 and row 0, the foot
// of the second column. cellAt relies on this order and on these sizes, so a change here needs the
// same change there.
void TanGramScene::initGrid() {
    engine::Node* root = getReaderUINode();
    _gridCells.clear();
    for (int k = 0; k < tangram::kCellCount; ++k) {
        engine::Sprite* cell = engine::Sprite::create("grid.png");
        cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        cell->setUserDataInt(0);
        const engine::Size size = cell->getContentSize();
        cell->setPosition(
            tangram::kBoardLeft + static_cast<float>(k / tangram::kRows) * size.width + size.width / 2,
            tangram::kBoardBottom + static_cast<float>(k % tangram::kRows) * size.height + size.height / 2);
        root->addChild(cell);
        _gridCells.push_back(cell);
    }
    // Lies beneath the cells and decides how a drag ends: a shape released with the finger outside
    // this picture is thrown home.
    _playArea = engine::Sprite::create("gamequyu.png");
    _playArea->setAnchorPoint(engine::Vec2::ZERO);
    _playArea->setPosition(tangram::kPlayAreaLeft, tangram::kPlayAreaBottom);
    root->addChild(_playArea, -1);
}

// Builds each shape as a pivot node holding the first piece, which in turn holds the other pieces,
// so turning or moving the pivot carries them all. _shapes, _homes and each list in _pivotOffsets
// grow together and share the index that shapeIndex returns.
void TanGramScene::sourceCube() {
    engine::Node* root = getReaderUINode();
    _shapes.clear();
    _homes.clear();
    for (auto& offsets : _pivotOffsets) {
        offsets.clear();
    }
    const float w = _cellSize;
    for (const TanGramShape& shape : tangram::shapes()) {
        _shapeHome = shape.home;
        const std::array<engine::Vec2, 4> offsets = tangram::pivotOffsets(shape.pivot);
        for (size_t r = 0; r < offsets.size(); ++r) {
            _pivotOffsets[r].push_back(offsets[r]);
        }
        _homes.push_back(_shapeHome);

        engine::Node* pivot = engine::Node::create();
        // The two offsets cancel out, so home is the first piece's position. With a pivot of (1,
        // 1) and cells of 50, the pivot node stands at home + (50, 50) and the first piece at
        // (-50, -50) from it.
        pivot->setPosition(_shapeHome + shape.pivot * w);
        root->addChild(pivot);
        engine::Sprite* first = createSprite(pivot, shape.pivot * -w, shape.pictures.front(), shape.cubeType);
        for (size_t j = 1; j < shape.pictures.size(); ++j) {
            // Child positions count from the first piece's lower left corner, hence the half cell.
            // For cell (1, 0) and a width of 50 this gives (75, 25), one cell to the right of the
            // first piece's centre at (25, 25).
            const engine::Vec2 at = shape.cells[j] * w + engine::Vec2(w / 2, w / 2);
            createSprite(first, at, shape.pictures[j], shape.cubeType);
        }
        first->setVisible(false);
        _shapes.push_back(first);
    }
}

engine::Sprite* TanGramScene::createSprite(engine::Node* parent, engine::Vec2 position, const std::string& picture,
                                           int cubeType) {
    engine::Sprite* piece = engine::Sprite::create(picture + tangram::pictureSuffix());
    // The name is kept without the suffix because showCarriedLook builds both texture names from
    // it.
    piece->setName(picture);
    piece->setUserDataFloat(static_cast<float>(cubeType));
    piece->setUserDataInt(-1);
    piece->setPosition(position);
    parent->addChild(piece);
    return piece;
}

// Offering and rotating -----------------------------------------------------------------------------

void TanGramScene::showNextCube() {
    // One round over the shapes at most, so the call changes nothing when every shape is visible
    // or placed. The shape now on offer is visible and is skipped, which is why a tap on the
    // change button brings a different one.
    for (int tries = 0; tries < tangram::kShapeCount; ++tries) {
        engine::Sprite* shape = _shapes[static_cast<size_t>(_offerIndex % tangram::kShapeCount)];
        ++_offerIndex;
        if (shape->isVisible() || isPlaced(shape)) {
            continue;
        }
        if (_offeredPiece) {
            _offeredPiece->setVisible(false);
        }
        // A shape thrown off the board becomes _lastPiece without becoming _offeredPiece, so it
        // needs hiding separately. One that holds a cell stays visible.
        if (_lastPiece && _lastPiece->getUserDataInt() == -1) {
            _lastPiece->setVisible(false);
        }
        _offeredPiece = shape;
        _lastPiece = shape;
        shape->setVisible(true);
        return;
    }
}

// Steps through 0, 90, 180, 270 and back to 0, one value for each list in _pivotOffsets.
void TanGramScene::transformCube(engine::Node* pivot) {
    float rotation = pivot->getRotation() + 90;
    if (rotation >= 360) {
        rotation = 0;
    }
    pivot->setRotation(rotation);
}

// Only a shape off the board turns: a placed one would leave its cells behind.
void TanGramScene::rotateLastPiece() {
    if (_lastPiece && _lastPiece->getUserDataInt() == -1) {
        transformCube(_lastPiece->getParent());
    }
}

// Touches -------------------------------------------------------------------------------------------

bool TanGramScene::touchButtons(const engine::Vec2& p, bool firstGuideStep) {
    if (GameOther::getIsClickNode(layoutChild(kChangeButton), p, false, false)) {
        GameSoundManager::playEffect(kButtonup1Sound);
        showNextCube();
        return true;
    }
    if (!GameOther::getIsClickNode(layoutChild(kRotateButton), p, false, false)) {
        return false;
    }
    // Taking the hands away also ends the lock in onTouchBeganVirtual, which lasts as long as the
    // first hand exists.
    if (firstGuideStep) {
        getReaderUINode()->removeChildByName(kFirstHand);
        getReaderUINode()->removeChildByName(kSecondHand);
        if (_guideStep == 1) {
            guide();
        }
    }
    GameSoundManager::playEffect(kButtonup1Sound);
    rotateLastPiece();
    return true;
}

bool TanGramScene::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    // During the first hint just the two buttons respond, and no shape can be picked up.
    if (layoutChild(kFirstHand)) {
        touchButtons(p, true);
        return false;
    }
    if (touchButtons(p, false)) {
        return false;
    }
    if (engine::Sprite* shape = shapeAt(p)) {
        pickUp(shape, p);
    }
    // Also reached when no shape was hit; _isDragging is then still false, so the move and end
    // handlers ignore the touch.
    return true;
}

// Where shapes overlap, the one earlier in _shapes wins.
engine::Sprite* TanGramScene::shapeAt(const engine::Vec2& p) const {
    for (engine::Sprite* shape : _shapes) {
        if (GameOther::getIsClickNode(shape, p, false, false) || GameOther::getIsChildClickNode(shape, p, false)) {
            return shape;
        }
    }
    return nullptr;
}

void TanGramScene::pickUp(engine::Sprite* firstPiece, const engine::Vec2& p) {
    engine::Node* root = getReaderUINode();
    if (root->getChildByTag(kTagGuideHand)) {
        root->removeChildByTag(kTagGuideHand);
        root->removeChildByTag(kTagGuideRipple);
    }
    showCarriedLook(firstPiece, true);
    GameSoundManager::playEffect(kNaqiwupinSound);
    engine::Node* pivot = firstPiece->getParent();
    _dragPiece = firstPiece;
    _dragStart = pivot->getPosition();
    _isDragging = true;
    // Keeps the grip constant during the drag. With the pivot at (300, 200) and the finger at
    // (310, 190) the offset is (-10, 10), so a finger at (400, 300) puts the pivot at (390, 310).
    _dragOffset = pivot->getPosition() - touchInRoot(p);
    pivot->setLocalZOrder(1);
}

void TanGramScene::onTouchMovedVirtual(engine::Touch* touch) {
    if (_isDragging) {
        _dragPiece->getParent()->setPosition(touchInRoot(touch->getLocation()) + _dragOffset);
    }
}

void TanGramScene::onTouchEndedVirtual(engine::Touch* touch) {
    if (!_isDragging) {
        return;
    }
    engine::Sprite* shape = _dragPiece;
    fadeCoverOut();
    showCarriedLook(shape, false);
    if (!GameOther::getIsClickNode(_playArea, touch->getLocation(), false, false)) {
        throwOut(shape);
    } else if (!trySnap(shape)) {
        // The cells were left marked during the drag, so a refused shape that was on the board
        // only needs its position back.
        shape->getParent()->setLocalZOrder(0);
        shape->getParent()->setPosition(_dragStart);
    }
    // Must follow the snap, which reads these lists, and must happen after a refused drop too, or
    // the next drop would find stale cells in them.
    _childIndex.clear();
    _childCell.clear();
    _isDragging = false;
    _dragPiece = nullptr;
}

void TanGramScene::fadeCoverOut() {
    engine::Node* cover = layoutChild("pintucover");
    // The step passes 2 during the first placement, after this check has run for that touch, so
    // the cover goes at a later drop. Waiting for no running action protects the fade-in and stops
    // a second fade-out from starting.
    if (_guideStep > 2 && cover && cover->getNumberOfRunningActions() == 0) {
        cover->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
    }
}

void TanGramScene::throwOut(engine::Sprite* firstPiece) {
    GameSoundManager::playEffect(kTiedongxiSound);
    engine::Node* pivot = firstPiece->getParent();
    pivot->setLocalZOrder(0);
    // The shape keeps its rotation, and the offset for that rotation brings the first piece back
    // to its home position.
    pivot->setPosition(_homes[static_cast<size_t>(shapeIndex(firstPiece))] + pivotOffset(firstPiece) * _cellSize);
    // The shape on offer goes out of the way of the one coming home.
    if (_lastPiece && _lastPiece != firstPiece && _lastPiece->getUserDataInt() == -1) {
        _lastPiece->setVisible(false);
    }
    const auto placed = std::find(outCubeVector.begin(), outCubeVector.end(), firstPiece);
    if (placed != outCubeVector.end()) {
        outCubeVector.erase(placed);
    }
    if (firstPiece->getUserDataInt() != -1) {
        // Lets the shape just hidden come up again next. With shape 3 on offer the index is 4;
        // throwing out shape 1 hides shape 3 and sets the index to 3, where showNextCube looks
        // first.
        --_offerIndex;
        _lastPiece = firstPiece;
        freeCellsOf(firstPiece);
    }
}

// Small helpers -------------------------------------------------------------------------------------

bool TanGramScene::isPlaced(engine::Sprite* firstPiece) const {
    return std::find(outCubeVector.begin(), outCubeVector.end(), firstPiece) != outCubeVector.end();
}

// The first piece has index 0 and its sprite children follow in child order. _childIndex stores
// positions in this list, so the order must not change between checkChildCube and snap.
std::vector<engine::Sprite*> TanGramScene::piecesOf(engine::Sprite* firstPiece) {
    std::vector<engine::Sprite*> pieces{firstPiece};
    for (engine::Node* child : firstPiece->getChildren()) {
        if (auto* piece = dynamic_cast<engine::Sprite*>(child)) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

void TanGramScene::showCarriedLook(engine::Sprite* firstPiece, bool carried) {
    for (engine::Sprite* piece : piecesOf(firstPiece)) {
        piece->setTexture((carried ? "_" : "") + piece->getName() + tangram::pictureSuffix());
    }
}

// Expects a member of _shapes; for any other sprite the result is the list's size, which is out of
// range for _homes.
int TanGramScene::shapeIndex(engine::Sprite* firstPiece) const {
    return static_cast<int>(std::find(_shapes.begin(), _shapes.end(), firstPiece) - _shapes.begin());
}

engine::Vec2 TanGramScene::pivotOffset(engine::Sprite* firstPiece) const {
    // Adding 0.5 rounds to the nearest quarter turn, so 270 gives 3.5 and then 3, and a rotation
    // slightly under 90 still gives 1.
    const int quarter = static_cast<int>(firstPiece->getParent()->getRotation() / 90 + 0.5f) % 4;
    return _pivotOffsets[static_cast<size_t>(quarter)][static_cast<size_t>(shapeIndex(firstPiece))];
}

// A piece's position is relative to its parent, so it goes through world space to take in the
// pivot's rotation and place before being compared with the board.
engine::Vec2 TanGramScene::inRoot(engine::Node* node) const {
    engine::Node* parent = node->getParent();
    return getReaderUINode()->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()));
}

engine::Vec2 TanGramScene::touchInRoot(const engine::Vec2& world) const {
    return getReaderUINode()->convertToNodeSpace(world);
}

// Null means that the layout is not there or has no such child.
engine::Node* TanGramScene::layoutChild(const std::string& name) const {
    return getReaderUINode() ? getReaderUINode()->getChildByName(name) : nullptr;
}
