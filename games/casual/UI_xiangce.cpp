/*
 * Drives a picture book whose state is one page number, from 0 for closed up to kLastPage. A touch
 * goes through pageTouch, which steps _page and hands over to oldPictureShow; that stops what the
 * last change left running, then picks one of four transitions: close, open, forward or back. The
 * moving sheets are two sprites in their own NodeGrids, laid over the static layout nodes, which
 * are shown or hidden on timers to match. onRun builds the grids and sprites, so it has to run
 * before any page change. Pictures come from GameData's album vectors.
 */
#include "games/casual/UI_xiangce.h"

#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/NodeGrid.h"
#include "engine/scene/Sprite.h"
#include "state/CommonAssets.h"
#include "state/GameData.h"
#include "state/GameOther.h"

namespace {
// The blank page the first turn shows.
constexpr const char* kFirstBlankPage = "kongbai1_xiangce.png";

// Tag of the delayed steps of the page shown now; a page change stops them.
constexpr int kTagPageStep = 7901;
const engine::Size kTurnGrid(10, 10);
constexpr double kEnterSoundDelay = 2;

// Uses absolute scales so that a mirrored node still gives a positive size: content 200 x 100 at
// scales -0.5 and 2 gives 100 x 200. A null node gives an empty size, which onRun detects by its
// width.
engine::Size boxOf(engine::Node* node) {
    if (!node) {
        return engine::Size();
    }
    return engine::Size(node->getContentSize().width * std::abs(node->getScaleX()),
                        node->getContentSize().height * std::abs(node->getScaleY()));
}

// The rect a sprite covers in its parent's space, for the page turn's grid.
engine::Rect rectIn(engine::Node* sprite, const engine::Size& box) {
    // The position is taken as the sprite's middle, so this holds for centred anchors. A sprite at
    // (300, 200) with a 100 x 80 box gives a rect starting at (250, 160).
    const engine::Vec2 p = sprite->getPosition();
    return engine::Rect(p.x - box.width / 2, p.y - box.height / 2, box.width, box.height);
}

// A finished turn gives its grid up, so the page draws as a plain sprite again.
void flatten(engine::NodeGrid* grid) { grid->setGrid(nullptr); }

}  // namespace

UI_xiangce* UI_xiangce::create() { return engine::createAutoreleased<UI_xiangce>(); }

void UI_xiangce::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

engine::Node* UI_xiangce::layoutNode(const char* name) const {
    return readerUINode ? readerUINode->findDescendantByName(name) : nullptr;
}

void UI_xiangce::setShown(const char* name, bool shown) {
    if (engine::Node* node = layoutNode(name)) {
        node->setVisible(shown);
    }
}

// Steps started here share one tag, so stopPreviousPage can cancel them together. A step may
// itself call later, as closeBook does, and the nested one is cancelled in the same way.
void UI_xiangce::later(double delay, std::function<void()> step) {
    engine::Action* action =
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step)));
    action->setTag(kTagPageStep);
    runAction(action);
}

// A layout node's position seen from the grid container.
engine::Vec2 UI_xiangce::inGrid(engine::Node* grid, const char* name) const {
    engine::Node* node = layoutNode(name);
    if (!node || !node->getParent()) {
        return engine::Vec2();
    }
    // A node's position is in its parent's space, so it goes out to world space through the parent
    // and then into the grid. The grid must therefore already hang in the tree, which is why onRun
    // adds both grids first.
    return grid->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

void UI_xiangce::onRun() {
    ButtonMediator::instance = this;
    _canTurn = true;
    _page = 0;
    engine::Node* holder = layoutNode("grid");
    if (!holder) {
        holder = readerUINode ? readerUINode : this;
    }
    _pageGrid = engine::NodeGrid::create();
    _coverGrid = engine::NodeGrid::create();
    holder->addChild(_pageGrid);
    holder->addChild(_coverGrid);

    _picture = layoutNode("pic");
    _pictureBox = boxOf(_picture);
    _pageBox = boxOf(layoutNode("kongbai2_xiangce"));
    // Without a usable blank-page node the turning sheet takes the picture's size. A zero box
    // would make showEntry skip its scaling.
    if (_pageBox.width <= 0) {
        _pageBox = _pictureBox;
    }

    _turningPage = engine::Sprite::create(kFirstBlankPage);
    _turningPage->setVisible(false);
    _turningPage->setPosition(inGrid(_pageGrid, "kongbai2_xiangce"));
    _pageGrid->addChild(_turningPage);
    // Reads the sprite's position, so it has to follow setPosition.
    _pageGrid->setGridRect(rectIn(_turningPage, _pageBox));

    _coverSprite = engine::Sprite::create("fengmian_right.png");
    _coverSprite->setVisible(false);
    _coverSprite->setPosition(inGrid(_coverGrid, "fengmian_right"));
    if (engine::Node* cover = layoutNode("fengmian_right")) {
        _coverSprite->setScale(cover->getScaleX(), cover->getScaleY());
    }
    _coverGrid->addChild(_coverSprite);
    _coverGrid->setGridRect(rectIn(_coverSprite, boxOf(_coverSprite)));

    // With _page at 0 this goes to closeBook whatever the argument says, so entering plays the
    // cover falling shut.
    oldPictureShow(true);
    pageButtonVisiable();
    // Carries no tag, so turning a page within the first two seconds leaves the sound due.
    runAction(engine::Sequence::create(engine::DelayTime::create(kEnterSoundDelay), engine::CallFunc::create([] {
                                           GameSoundManager::playEffect("xiangce_enter.mp3");
                                       })));
}

void UI_xiangce::pageButtonVisiable() {
    setShown("anniuleft", _page > 0);
    setShown("anniuright", _page < kLastPage);
}

// The whole interaction happens on touch down, so the touch is not claimed and pageTouch's result
// is dropped.
bool UI_xiangce::onTouchBeganVirtual(engine::Touch* touch) {
    pageTouch(touch);
    return false;
}

bool UI_xiangce::pageTouch(engine::Touch* touch) {
    if (!_canTurn) {
        return false;
    }
    // The lock closes before the hit test, so a tap that misses both buttons also blocks for
    // kTurnBlock. It is shorter than any turn (0.5 s against 1 or 2 s), so a new turn can start
    // over a running one; stopPreviousPage deals with that. The unlocking action is untagged,
    // otherwise that clean-up would cancel it and leave the album locked.
    _canTurn = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(kTurnBlock),
                                       engine::CallFunc::create([this] { _canTurn = true; })));
    const engine::Vec2 p = touch->getLocation();
    engine::Node* left = layoutNode("anniuleft");
    engine::Node* right = layoutNode("anniuright");
    // The page limits are tested together with the hit, which keeps _page within 0 to kLastPage.
    if (left && GameOther::getIsClickNode(left, p, false, false) && _page > 0) {
        --_page;
        pageButtonVisiable();
        oldPictureShow(false);
    } else if (right && GameOther::getIsClickNode(right, p, false, false) && _page < kLastPage) {
        ++_page;
        pageButtonVisiable();
        oldPictureShow(true);
    } else {
        return false;
    }
    GameSoundManager::playEffect(kButtonupSound);
    return true;
}

// The photo of entry e fills the box upright; an entry without one shows its blank page.
void UI_xiangce::showEntry(engine::Node* target, int entry, const engine::Size& box) {
    // A null target or one that is not a sprite is ignored, as is a negative entry.
    auto* sprite = dynamic_cast<engine::Sprite*>(target);
    if (!sprite || entry < 0) {
        return;
    }
    const GameData* data = GameData::getInstance();
    auto* photo = entry < static_cast<int>(data->albumPictureVector.size())
                      ? dynamic_cast<engine::RenderTexture*>(data->albumPictureVector[entry].get())
                      : nullptr;
    if (photo) {
        engine::Texture2D* texture = photo->getTexture();
        sprite->setTexture(texture);
        // The rect is set to the whole photo so that the content size read below is the photo's
        // own, not that of the texture before it.
        sprite->setTextureRect(engine::Rect(engine::Vec2(), texture->getContentSize()));
    } else {
        // A nonzero flag for the entry selects the first blank page; an entry beyond the end of
        // the vector counts as zero.
        const bool first = entry < static_cast<int>(data->albumOldVector.size()) && data->albumOldVector[entry] != 0;
        sprite->setTexture(first ? kFirstBlankPage : "kongbai2_xiangce.png");
    }
    const engine::Size size = sprite->getContentSize();
    // Width and height scale separately, so the picture is stretched to the box: 1024 x 768 in a
    // 256 x 384 box gets scales 0.25 and 0.5. The checks keep zero sizes out of the division.
    if (size.width > 0 && size.height > 0 && box.width > 0 && box.height > 0) {
        sprite->setScale(box.width / size.width, box.height / size.height);
    }
    sprite->setVisible(true);
}

// What the last page change left running would otherwise act on the new page: its delayed steps
// stop, a back turn's photo lands at once, and a cover still turning away is taken off the open book.
void UI_xiangce::stopPreviousPage() {
    stopAllActionsByTag(kTagPageStep);
    if (_pageGrid->getNumberOfRunningActions() > 0) {
        _pageGrid->stopAllActions();
        // Stopping the actions also drops the callback that would have placed this photo, so it is
        // placed here.
        if (_pendingPictureEntry >= 0) {
            showEntry(_picture, _pendingPictureEntry, _pictureBox);
        }
        _turningPage->setVisible(false);
        flatten(_pageGrid);
    }
    _pendingPictureEntry = -1;
    if (_coverGrid->getNumberOfRunningActions() > 0) {
        _coverGrid->stopAllActions();
        // _page is already the new page. At 0 or 1 a cover turn is about to start on the same
        // sprite and grid; from 2 on nothing else would hide the cover.
        if (_page >= 2) {
            _coverSprite->setVisible(false);
            flatten(_coverGrid);
        }
    }
}

void UI_xiangce::oldPictureShow(bool forward) {
    // Has to come first: the steps started below carry the same tag and would be cancelled with
    // the old ones.
    stopPreviousPage();
    if (_page == 0) {
        closeBook();
        return;
    }
    later(0.2, [this] {
        setShown("pi_left", true);
        setShown("zhi_left", true);
    });
    // Coming back to page 1 is an ordinary back turn, because the cover is already open.
    if (_page == 1 && forward) {
        openToFirstPage();
    } else if (forward) {
        turnForward(_page);
    } else {
        turnBack(_page);
    }
    _turningPage->setPosition(inGrid(_pageGrid, "kongbai2_xiangce"));
}

void UI_xiangce::closeBook() {
    // The left side goes after 0.5 s and the static cover appears after 1 s, just as the
    // kCoverTurn animation ends.
    later(0.5, [this] {
        setShown("pi_left", false);
        setShown("zhi_left", false);
        later(0.5, [this] { setShown("fengmian_right", true); });
    });
    _coverSprite->setVisible(true);
    _coverGrid->runAction(engine::Sequence::create(engine::PageTurn3D::create(kCoverTurn, kTurnGrid)->reverse(),
                                                   engine::CallFunc::create([this] { flatten(_coverGrid); })));
}

void UI_xiangce::openToFirstPage() {
    // The static cover goes shortly after the sprite in front of it has begun to turn.
    later(0.1, [this] { setShown("fengmian_right", false); });
    _coverSprite->setVisible(true);
    // Once turned, the cover is the left cover of the layout.
    _coverGrid->runAction(
        engine::Sequence::create(engine::PageTurn3D::create(kCoverTurn, kTurnGrid), engine::CallFunc::create([this] {
                                     _coverSprite->setVisible(false);
                                     flatten(_coverGrid);
                                 })));
    showEntry(_picture, 0, _pictureBox);
}

// The photo just left curls away and shows the new one underneath.
void UI_xiangce::turnForward(int page) {
    // Page p holds entry p - 1, so moving to page 3 puts entry 1 on the turning sheet and entry 2
    // underneath.
    showEntry(_turningPage, page - 2, _pageBox);
    showEntry(_picture, page - 1, _pictureBox);
    // The turned page leaves the book rather than lying askew over the left page.
    _pageGrid->runAction(
        engine::Sequence::create(engine::PageTurn3D::create(kForwardTurn, kTurnGrid), engine::CallFunc::create([this] {
                                     _turningPage->setVisible(false);
                                     flatten(_pageGrid);
                                 })));
}

// The page comes back over the open one, which then shows the same photo.
void UI_xiangce::turnBack(int page) {
    showEntry(_turningPage, page - 1, _pageBox);
    // Kept in a member rather than captured, so that stopPreviousPage can still show the photo if
    // this turn is cut short.
    _pendingPictureEntry = page - 1;
    _pageGrid->runAction(engine::Sequence::create(engine::PageTurn3D::create(kBackTurn, kTurnGrid)->reverse(),
                                                  engine::CallFunc::create([this] {
                                                      showEntry(_picture, _pendingPictureEntry, _pictureBox);
                                                      _pendingPictureEntry = -1;
                                                      flatten(_pageGrid);
                                                  })));
}
