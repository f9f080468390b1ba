/*
 * Runs a dressing game over several dwarfs, each taking one turn. In a turn newSprite scatters
 * loose pieces, getAirenPart picks two of them as targets and hangs faint bobbing marks on the
 * dwarf, and the player drags each piece to its mark. fitDrop judges the drop; the second fit
 * calls dwarfDone, which gives unused decorations back, sends in the next dwarf and schedules the
 * next newSprite. One decoration index links an image, a skeleton slot, a piece and a mark
 * throughout. The two pools last across turns, so what has been drawn stays out unless
 * returnUnusedPieces puts it back.
 */
#include "games/casual/UI_zhuangban.h"

#include <algorithm>

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "app/MenuLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Slot.h"
#include "engine/skeleton/TrackEntry.h"
#include "games/casual/DwarfAssets.h"
#include "state/CommonAssets.h"
#include "state/DesignPoints.h"
#include "state/GameOther.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"

namespace {

constexpr float kDwarfY = 83;
// Indexed by dwarf number minus one.
constexpr float kDwarfX[UI_zhuangban::kDwarfCount] = {153, 146, 165, 165, 178, 179, 152};
constexpr float kFirstTurnDelay = 2;
constexpr float kMarkFade = 0.5f;
constexpr uint8_t kMarkOpacity = 125;
constexpr float kBobTime = 0.3f;
constexpr float kBobHeight = 10;
constexpr float kFitFlight = 0.3f;
constexpr float kFadeOut = 0.5f;
constexpr float kPoseDelay = 0.3f;
constexpr int kMaxTilt = 30;
const char* const kHeadMarker = "tou";
const char* const kOtherMarker = "qita";
// The two pools hold zero-based decoration indices and split 0 to 15 between them without overlap.
// A turn draws one from the head pool and up to three from the other.
const std::vector<int> kHeadPool = {1, 2, 5, 6, 7, 8, 12, 15};
const std::vector<int> kOtherPool = {0, 4, 10, 11, 3, 14, 9, 13};

// Does nothing for a null dwarf or a slot the skeleton lacks.
void setSlotAlpha(SpineNode* dwarf, const std::string& slot, float alpha) {
    if (engine::Slot* found = dwarf ? dwarf->findSlot(slot) : nullptr) {
        found->color.a = alpha;
    }
}

// The photo pose once, then the idle looping. The idle that restarted itself after every completion
// would cut the queued loop off, so it goes.
void poseThenIdle(SpineNode* dwarf) {
    dwarf->setCompleteListener(nullptr);
    dwarf->setAnimation(0, "paizhao", false);
    dwarf->addAnimation(0, "daiji", true);
}

}  // namespace

UI_zhuangban* UI_zhuangban::create() { return engine::createAutoreleased<UI_zhuangban>(); }

void UI_zhuangban::onEnter() {
    onRun();
    ButtonMediator::onEnter();
}

void UI_zhuangban::onRun() {
    handOvers().dwarfDecorationMisses = 0;
    ButtonMediator::instance = this;
    handOvers().dwarfDecorations.clear();
    _dwarfNumber = 1;
    _fittedCount = 0;
    _voiceIndex = 0;

    // Working copies, because drawing a piece erases its index; a new game starts again from the
    // full pools.
    _headPool = kHeadPool;
    _otherPool = kOtherPool;
    _finishVoices = {kAirenfinish1Sound, kAirenfinish2Sound, kAirenfinish3Sound};
    _decorImages.clear();
    _decorSlots.clear();
    // Image and slot k belong together, and their names count from one: k = 0 gives
    // wupin1_airen.png and zhuangshi1.
    for (int k = 0; k < kDecorationCount; ++k) {
        _decorImages.push_back("wupin" + std::to_string(k + 1) + "_airen.png");
        _decorSlots.push_back("zhuangshi" + std::to_string(k + 1));
    }
    engine::Node* root = getReaderUINode();
    _frameNode = root ? root->getChildByName("kuang") : nullptr;
    if (!_frameNode) {
        engine::log("UI_zhuangban: airen2.csb has no node kuang");
    }

    // The first dwarf is created at once further down and only its entrance is delayed, so it
    // already exists when this fires and getAirenPart can hang marks on it.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstTurnDelay),
                                       engine::CallFunc::create([this] { newSprite(); })));
    addOrnament("zhuangshi_xing", engine::Vec2(511, 448));
    addOrnament("zhuangshi_xin", engine::Vec2(831, 483));
    airenMoveInorOut(true, kFirstTurnDelay);
    // Besides hiding the button, this sets the state dwarfDone tests before it shows the closing
    // effects.
    if (MenuLayer::_backMenuSprite) {
        MenuLayer::_backMenuSprite->setVisible(false);
    }
}

// An ornament that now and then plays its one-shot animation between idles.
void UI_zhuangban::addOrnament(const char* name, const engine::Vec2& position) {
    SpineNode* ornament = GameOther::create_skeleton(getReaderUINode(), name, "donghua", position, true);
    if (!ornament) {
        return;
    }
    ornament->setCompleteListener([ornament](engine::TrackEntry*) {
        // Neither animation loops, so each completion draws again: one chance in six for donghua,
        // otherwise the idle.
        ornament->setAnimation(0, engine::randomInt(0, 5) == 0 ? "donghua" : "daiji", false);
    });
}

void UI_zhuangban::airenMoveInorOut(bool in, float delay) {
    if (!in) {
        // Acts on the dwarf present now, so a change of dwarfs has to call this before the next
        // one comes in.
        GameOther::nodeEaseMoveInOrOut(_currentDwarf, true, false, delay, 0);
        return;
    }
    // The clamp keeps the index inside kDwarfX. Dwarf 3 gives index 2, the skeleton airen3 and x =
    // 165.
    const int index = std::min(_dwarfNumber, kDwarfCount) - 1;
    SpineNode* dwarf = GameOther::create_skeleton(getReaderUINode(), "airen" + std::to_string(index + 1), "daiji",
                                                  engine::Vec2(kDwarfX[index], kDwarfY), true);
    if (!dwarf) {
        return;
    }
    dwarf->setContentSize(dwarf->getBoundingBox().size);
    dwarf->setAnchorPoint(engine::Vec2::ZERO);
    dwarf->setVisible(false);
    // Replaces the current dwarf at creation, well before it becomes visible. Anything still
    // working on the old one needs its own pointer.
    _currentDwarf = dwarf;
    // All decoration slots start transparent; fitOnMark reveals them one by one.
    for (const std::string& slot : _decorSlots) {
        setSlotAlpha(dwarf, slot, 0);
    }
    GameOther::nodeEaseMoveInOrOut(dwarf, true, true, delay, 0);
}

// A turn: four callbacks on the next frame, in order.
void UI_zhuangban::newSprite() {
    // Kind 0 draws a head piece, kinds 1 to 3 the others. The last callback also starts the
    // entrance and picks the targets, since both need the whole set.
    for (int i = 0; i < 4; ++i) {
        runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this, i] {
                                               randomPosition(i);
                                               moveIn(static_cast<float>(i));
                                               if (i == 3) {
                                                   getAirenPart();
                                               }
                                           })));
    }
}

void UI_zhuangban::update1(float) { newSprite(); }

void UI_zhuangban::update(float) {}

// Tries random spots in the box around centre, returns the first without overlaps and otherwise
// the least crowded one. The draw limit keeps a full frame from looping for ever.
engine::Vec2 UI_zhuangban::findSpot(const engine::Vec2& centre, const engine::Size& size,
                                    const std::function<int(const engine::Vec2&)>& overlaps) {
    engine::Vec2 best;
    int fewest = -1;
    for (int draw = 0; draw < kMaxSpotDraws; ++draw) {
        // The draw is shifted so that the box is centred: with centre 500 and width 400, a draw of
        // 100 gives 100 + 500 - 200 = 400. The result is cut to whole units. An empty size yields
        // the centre itself.
        const float x = static_cast<float>(
            static_cast<int>(engine::randomInt(0, static_cast<int>(size.width)) + centre.x - size.width * 0.5f));
        const float y = static_cast<float>(
            static_cast<int>(engine::randomInt(0, static_cast<int>(size.height)) + centre.y - size.height * 0.5f));
        const engine::Vec2 spot(x, y);
        const int count = overlaps(spot);
        if (count == 0) {
            return spot;
        }
        // A value of -1 means no spot has been kept yet; on a tie the earlier spot stays.
        if (fewest < 0 || count < fewest) {
            fewest = count;
            best = spot;
        }
    }
    engine::log("UI_zhuangban: no free spot in kuang after %d draws; one with %d overlaps", kMaxSpotDraws, fewest);
    return best;
}

void UI_zhuangban::randomPosition(int kind) {
    std::vector<int>& pool = kind == 0 ? _headPool : _otherPool;
    engine::Node* root = getReaderUINode();
    // An empty pool just means one piece fewer. If each turn uses up one other decoration, 8 - 6 =
    // 2 are left for the seventh, and its third draw ends here.
    if (pool.empty() || !root) {
        return;
    }
    const int r = engine::randomInt(0, static_cast<int>(pool.size()) - 1);
    const int k = pool[static_cast<size_t>(r)];
    engine::Sprite* piece = engine::Sprite::create(_decorImages[static_cast<size_t>(k)]);
    // The index and the marker string travel with the piece: markFor matches on the first,
    // returnUnusedPieces picks the pool by the second.
    piece->setUserDataInt(k);
    piece->setUserDataString(kind == 0 ? kHeadMarker : kOtherMarker);
    // Erased straight away, so the same decoration cannot be drawn twice in a turn.
    pool.erase(pool.begin() + r);
    piece->setRotation(static_cast<float>(engine::randomInt(-kMaxTilt, kMaxTilt)));
    piece->setScale(kDecorationScale);
    root->addChild(piece);

    const int a = static_cast<int>(piece->getContentSize().width * kDecorationScale);
    const engine::Vec2 centre = _frameNode ? _frameNode->getPosition() : kDesignCentre;
    const engine::Size size = _frameNode ? _frameNode->getContentSize() : engine::Size();
    // Counts the pieces already placed that the spot would touch. The new piece joins _decorations
    // only afterwards, so it is not measured against itself.
    const engine::Vec2 spot = findSpot(centre, size, [this, root, a](const engine::Vec2& at) {
        const engine::Vec2 world = root->convertToWorldSpace(at);
        return static_cast<int>(std::count_if(_decorations.begin(), _decorations.end(), [&](engine::Sprite* other) {
            return GameOther::getIsClickRectNode(other, world, a, true);
        }));
    });
    piece->setPosition(spot);
    // Stays hidden until moveIn brings the whole set in.
    piece->setVisible(false);
    engine::log("%d,    %d", static_cast<int>(spot.x), static_cast<int>(spot.y));
    _decorations.push_back(piece);
    _newDecorations.emplace_back(piece);
}

void UI_zhuangban::moveIn(float i) {
    // newSprite calls this for each of its four steps, but the pieces enter together on the last
    // one.
    if (static_cast<int>(i) != 3) {
        return;
    }
    for (size_t j = 0; j < _newDecorations.size(); ++j) {
        // Entrances are staggered by a tenth of a second: 0, 0.1, 0.2 and 0.3 for four pieces.
        GameOther::nodeEaseMoveInOrOut(_newDecorations[j].get(), false, true, static_cast<float>(j) * 0.1f, 0);
    }
}

// The marks are children of the dwarf, so the bone's position within the skeleton serves directly
// as theirs. Without a dwarf or slot the result is the origin.
engine::Vec2 UI_zhuangban::slotBonePosition(int index) const {
    engine::Slot* slot = _currentDwarf ? _currentDwarf->findSlot(_decorSlots[static_cast<size_t>(index)]) : nullptr;
    return slot ? slot->getBone().getWorldPosition() : engine::Vec2();
}

void UI_zhuangban::getAirenPart() {
    // Two targets are needed, so a turn with fewer pieces gets no marks.
    if (_newDecorations.size() < 2 || !_currentDwarf) {
        engine::log("UI_zhuangban: a turn with fewer than two decorations");
        return;
    }
    // The head piece was drawn first, so it stands at the front and becomes a target in each full
    // turn.
    std::vector<engine::Sprite*> targets{_newDecorations.front().get()};
    _newDecorations.erase(_newDecorations.begin());
    const int last = static_cast<int>(_newDecorations.size()) - 1;
    // With four pieces, three remain here and last is 2, so the second target is index 1 or 2.
    // With a single one left, min(1, 0) brings the lower bound down to 0 and keeps the range
    // valid.
    targets.push_back(_newDecorations[static_cast<size_t>(engine::randomInt(std::min(1, last), last))].get());

    std::vector<int> chosen;
    float bob = -kBobHeight;
    for (engine::Sprite* target : targets) {
        const int k = target->getUserDataInt();
        engine::Sprite* mark = engine::Sprite::create(_decorImages[static_cast<size_t>(k)]);
        _currentDwarf->addChild(mark);
        mark->setPosition(slotBonePosition(k));
        mark->setUserDataInt(k);
        mark->setOpacity(0);
        mark->runAction(engine::FadeTo::create(kMarkFade, kMarkOpacity));
        // Fade and bobbing run side by side; the bobbing has no end of its own and lasts until
        // fitOnMark stops it.
        mark->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kBobTime, engine::Vec2(0, bob)),
                                     engine::MoveBy::create(kBobTime, engine::Vec2(0, -bob)))));
        // Flips the sign so that the two marks bob in opposite directions.
        bob = -bob;
        _targetMarks.push_back(mark);
        chosen.push_back(k);
        auto it = std::find_if(_newDecorations.begin(), _newDecorations.end(),
                               [target](const engine::RefPtr<engine::Sprite>& s) { return s.get() == target; });
        // The head piece was taken out above, so it is not found here; the check keeps erase away
        // from end().
        if (it != _newDecorations.end()) {
            _newDecorations.erase(it);
        }
    }
    // Adds one pair of indices per dwarf, in the order the dwarfs are dressed.
    handOvers().dwarfDecorations.push_back(chosen);
}

bool UI_zhuangban::onTouchBeganVirtual(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    // Where pieces overlap, the one placed first wins. It grows to full size while held, and
    // onVirtualDropEnd shrinks it again after a miss.
    for (engine::Sprite* piece : _decorations) {
        if (GameOther::getIsClickNode(piece, p, false, false)) {
            piece->setScale(1.0f);
            setTouchNode(touch, piece);
            return true;
        }
    }
    return false;
}

void UI_zhuangban::onTouchMovedVirtual(engine::Touch*) {}
void UI_zhuangban::onTouchEndedVirtual(engine::Touch*) {}
void UI_zhuangban::onVirtualDropBegin(engine::Touch*) {}
void UI_zhuangban::onVirtualDropMove(engine::Touch*) {}

void UI_zhuangban::onVirtualDropEnd(engine::Touch* touch) {
    engine::Node* piece = getDropTargetNode();
    if (!piece) {
        return;
    }
    if (!fitDrop(piece, touch->getLocation())) {
        ++handOvers().dwarfDecorationMisses;
        piece->setScale(kDecorationScale);
    }
}

// The waiting mark of the piece's decoration, when the finger let go on it.
engine::Sprite* UI_zhuangban::markFor(engine::Node* piece, const engine::Vec2& p) const {
    const int k = piece->getUserDataInt();
    // Only the mark with the piece's own index will do, so letting go on the other mark counts as
    // a miss.
    auto it = std::find_if(_targetMarks.begin(), _targetMarks.end(),
                           [k](engine::Sprite* mark) { return mark->getUserDataInt() == k; });
    if (it == _targetMarks.end()) {
        return nullptr;
    }
    // The reach is a third of the piece's unscaled width: 90 units give 30.
    const int a = static_cast<int>(piece->getContentSize().width / 3);
    return GameOther::getIsClickRectNode(*it, p, a, false) ? *it : nullptr;
}

bool UI_zhuangban::fitDrop(engine::Node* piece, const engine::Vec2& p) {
    engine::Sprite* mark = markFor(piece, p);
    if (!mark) {
        return false;
    }
    GameSoundManager::playEffect(kTiedongxiSound);
    // The flight is only for show; if no copy can be made, the fit still counts.
    if (engine::Sprite* copy = GameOther::cloneSprite(_dropIcon)) {
        addChild(copy);
        copy->setPosition(convertToNodeSpace(_dropIcon->getWorldPosition()));
        // Takes as long as the mark's own move to the bone, so both end together.
        copy->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kFitFlight, convertToNodeSpace(mark->getWorldPosition())),
                                  engine::RotateTo::create(kFitFlight, 0)),
            engine::RemoveSelf::create()));
    }
    fitOnMark(mark);
    onEndCallBackManural();
    // Each dwarf has two targets, so the second fit completes it; clearTurn resets the count.
    if (++_fittedCount == 2) {
        dwarfDone();
    }
    return true;
}

// The mark stops bobbing, settles on its slot's bone, shows the slot and goes.
void UI_zhuangban::fitOnMark(engine::Sprite* mark) {
    // Removed at once, so a later drop cannot match a mark that is already settling. The mark must
    // be in the list, as one returned by markFor is.
    _targetMarks.erase(std::find(_targetMarks.begin(), _targetMarks.end(), mark));
    mark->stopAllActions();
    const int k = mark->getUserDataInt();
    // The dwarf is captured here because after the second fit dwarfDone replaces _currentDwarf
    // before this move ends; the slot would otherwise appear on the newcomer.
    SpineNode* dwarf = _currentDwarf;
    const std::string slot = _decorSlots[static_cast<size_t>(k)];
    mark->runAction(engine::Sequence::create(engine::MoveTo::create(kFitFlight, slotBonePosition(k)),
                                             engine::CallFunc::create([dwarf, slot] { setSlotAlpha(dwarf, slot, 1); }),
                                             engine::RemoveSelf::create()));
}

void UI_zhuangban::dwarfDone() {
    GameSoundManager::playEffect(_finishVoices[static_cast<size_t>(_voiceIndex)]);
    _voiceIndex = (_voiceIndex + 1) % 3;
    SpineNode* dwarf = _currentDwarf;
    const engine::Size box = dwarf->getBoundingBox().size;
    GameOther::create_particle(dwarf, "airenface.plist", engine::Vec2(box.width / 2, box.height / 2), 1, "");
    // The delay equals the fitting flight of 0.3 s, so the pose starts about when the last
    // decoration appears.
    dwarf->runAction(engine::Sequence::create(engine::DelayTime::create(kPoseDelay),
                                              engine::CallFunc::create([dwarf] { poseThenIdle(dwarf); })));
    // Has to rise before the next entrance, which picks its skeleton by this number.
    ++_dwarfNumber;
    // Reads _decorations, so it comes before clearTurn empties it.
    returnUnusedPieces();

    if (_dwarfNumber > kDwarfCount) {
        // The closing effects run only while the back button is still hidden, as onRun left it.
        if (MenuLayer::_backMenuSprite && !MenuLayer::_backMenuSprite->isVisible()) {
            showNextButton();
            GameOther::create_particle(getReaderUINode(), kFirespreadEffect,
                                       dwarf->getPosition() + engine::Vec2(box.width / 2, 50), 1, "");
            GameSoundManager::playEffect(kPraise2Sound);
        }
        // The pieces still fading out are no longer pickable.
        clearTurn();
        return;
    }
    // Leaving comes first, because the entrance call replaces _currentDwarf straight away. The old
    // dwarf goes after 2 s, the next enters after 4 s and its pieces follow at 5 s.
    airenMoveInorOut(false, 2.0f);
    airenMoveInorOut(true, 4.0f);
    scheduleOnce([this](float dt) { update1(dt); }, 5.0f, "UI_zhuangban::update1");
    clearTurn();
}

// Every piece of the turn fades; those not fitted give their index back to their pool.
void UI_zhuangban::returnUnusedPieces() {
    for (engine::Sprite* piece : _decorations) {
        piece->runAction(engine::FadeOut::create(kFadeOut));
        // A fade changes opacity and not visibility, so a piece still counts as visible here
        // although its fade has begun.
        if (piece->isVisible()) {
            (piece->getUserDataString() == kHeadMarker ? _headPool : _otherPool).push_back(piece->getUserDataInt());
        }
    }
}

// Empties the lists without removing any node from the scene. From then on the old pieces can
// neither be picked up nor count as obstacles in findSpot.
void UI_zhuangban::clearTurn() {
    _fittedCount = 0;
    _targetMarks.clear();
    _newDecorations.clear();
    _decorations.clear();
}

void UI_zhuangban::showNextButton() {
    if (GameScene::gameScene && GameScene::gameScene->_menuLayer) {
        GameScene::gameScene->_menuLayer->setBackMenuShowOrHide(true);
    }
}
