// The seven dwarfs: the garments drawn, dressing from the list, decorating turn by turn, the second visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/HouseActivity.h"
#include "app/MenuLayer.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Slot.h"
#include "engine/skeleton/TrackEntry.h"
#include "games/casual/AlteredPack.h"
#include "games/casual/UI_airen.h"
#include "games/casual/UI_zhuangban.h"
#include "mediators/UI_List.h"
#include "state/HandOvers.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::Vec2;
using Code = engine::EventTouch::EventCode;

class DwarfsTest : public testsupport::AppFixture {
protected:
    // The cast gives null while another mediator, or none, is running. That is why the tests
    // assert on it before using it, and why no test keeps the pointer across a change of house.
    UI_airen* dwarfs() const { return dynamic_cast<UI_airen*>(HouseActivity::runningMediator()); }
    UI_zhuangban* decoration() const { return dynamic_cast<UI_zhuangban*>(HouseActivity::runningMediator()); }

    // House 26 with its dwarfs in and the list down in its place.
    void enterDressing() {
        startAt(houseDwarfs);
        passStoryCard();
        wait(5.5);
        // ASSERT macros return from the function they stand in, so this helper has to return void.
        // The null check comes first because the next line dereferences the mediator.
        ASSERT_NE(dwarfs(), nullptr);
        ASSERT_EQ(dwarfs()->getDwarfs().size(), 7u);
    }
    // A slot that does not exist gives -1, which equals neither 0 nor 1. A misspelt slot name
    // therefore fails both the hidden and the shown checks instead of passing one of them.
    static float slotAlpha(SpineNode* skeleton, const std::string& slot) {
        engine::Slot* found = skeleton->findSlot(slot);
        return found ? found->color.a : -1;
    }
    // The middle of dwarf n's body, in the window.
    Vec2 dwarfMiddle(int n) const { return centreOf(dwarfs()->getDwarfs()[static_cast<size_t>(n - 1)]); }
    // Finds the garment by its picture, whatever its kind: for dwarf 3 the text "3_yijia" matches
    // coat3_yijia.png as well as shoes3_yijia.png. Dwarf numbers have one digit, so no number can
    // match inside another. The answer is null once the garment has left the list.
    engine::Sprite* garmentOf(int n) const {
        for (engine::Sprite* icon : dwarfs()->getList()->getIconSprites()) {
            if (icon->getName().find(std::to_string(n) + "_yijia") != std::string::npos)
                return icon;
        }
        return nullptr;
    }

    void drag(const Vec2& from, const Vec2& to, bool settle = true) {
        director->queueTouch(Code::BEGAN, from);
        frames(1);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i) {
            director->queueTouch(Code::MOVED, from + (to - from) * (static_cast<float>(i) / kSteps));
            frames(1);
        }
        director->queueTouch(Code::ENDED, to);
        frames(1);
        if (settle)
            wait(0.5);
    }
    size_t playsOf(const std::string& file) const { return testsupport::plays(trace.untimed(), file); }
    static Vec2 worldOf(engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // The turn's piece that carries the mark's decoration.
    engine::Sprite* pieceFor(engine::Sprite* mark) const {
        for (engine::Sprite* piece : decoration()->getDecorations()) {
            if (piece->getUserDataInt() == mark->getUserDataInt())
                return piece;
        }
        return nullptr;
    }
    // Fits both marks of the dwarf on stage, then (unless told not to) waits for the next turn.
    void decorateDwarf(bool waitForNext = true) {
        for (int fit = 0; fit < 2; ++fit) {
            engine::Sprite* mark = decoration()->getTargetMarks().front();
            engine::Sprite* piece = pieceFor(mark);
            ASSERT_NE(piece, nullptr);
            drag(worldOf(piece), worldOf(mark), fit == 0);
        }
        if (!waitForNext)
            return;
        // The next dwarf's pieces appear 5 s after the last fit and slide in for 0.8 s.
        wait(6.5);
    }
};

// The clothes are drawn at random, so twenty fixed seeds are tried, and the seed is printed when
// one fails. A fixed seed makes a failing draw repeatable.
TEST_F(DwarfsTest, ACoatGoesToOneOfTheFirstFourAndTrousersToOneOfTheLastThree) {
    enterDressing();
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::getInstance().seed(seed);
        // The list of pictures is static and outlives a draw. It is emptied first because the
        // checks below read entries 0 to 6 as those of this draw.
        UI_airen::listClothesStrVector.clear();
        dwarfs()->getRandomClothes();
        const std::vector<int>& kinds = dwarfs()->getClothesKind();
        ASSERT_EQ(kinds.size(), 7u);
        // Reaching the end of the searched half means that the kind is absent there. The first
        // range covers dwarfs 1 to 4, the second dwarfs 5 to 7.
        EXPECT_NE(std::find(kinds.begin(), kinds.begin() + 4, UI_airen::kCoat), kinds.begin() + 4) << seed;
        EXPECT_NE(std::find(kinds.begin() + 4, kinds.end(), UI_airen::kTrousers), kinds.end()) << seed;
        // Each picture names its dwarf's number and missing kind.
        const char* const words[] = {"coat", "pants", "shoes"};
        for (int n = 1; n <= 7; ++n) {
            // The kind is used as an index into the words, so their order must follow the kind
            // values. Kind 1 for dwarf 5 must give pants5_yijia.png.
            EXPECT_EQ(UI_airen::listClothesStrVector[static_cast<size_t>(n - 1)],
                      std::string(words[kinds[static_cast<size_t>(n - 1)]]) + std::to_string(n) + "_yijia.png");
        }
    }
}

TEST_F(DwarfsTest, AGarmentFitsOnlyItsOwnDwarfAndTheEmptyListShowsTheNextButton) {
    enterDressing();
    UI_airen* activity = dwarfs();
    engine::Sprite* first = garmentOf(1);
    ASSERT_NE(first, nullptr);
    const std::vector<std::string> slots = activity->garmentSlots(1, activity->getClothesKind()[0]);
    ASSERT_FALSE(slots.empty());
    SpineNode* dwarf1 = activity->getDwarfs()[0];
    // Alpha 0 is how a garment not yet put on looks on the skeleton. The first slot alone is
    // watched during the wrong drops; the loop over all dwarfs later checks each slot.
    EXPECT_EQ(slotAlpha(dwarf1, slots.front()), 0);

    // On another dwarf, and on nobody, it goes back to the list.
    for (const Vec2& drop : {dwarfMiddle(2), Vec2(512, 700)}) {
        // The garment's centre is worked out anew for each drop, after the previous drag has given
        // it half a second to return. The count of 7 shows that it was not used up.
        drag(centreOf(first), drop);
        EXPECT_EQ(activity->getList()->getIconSprites().size(), 7u);
        EXPECT_EQ(slotAlpha(dwarf1, slots.front()), 0);
    }
    // dwarfAt answers with the dwarf's number counted from 1, and 0 for nobody. This proves that
    // the second drop above really was on empty ground.
    EXPECT_EQ(activity->dwarfAt(Vec2(512, 700), 90), 0);

    for (int n = 1; n <= 7; ++n) {
        // Each garment is looked up just before its drag because the list shrinks with every fit:
        // after dwarf 3 it must hold 7 - 3 = 4 icons.
        engine::Sprite* garment = garmentOf(n);
        ASSERT_NE(garment, nullptr) << n;
        drag(centreOf(garment), dwarfMiddle(n));
        for (const std::string& slot : activity->garmentSlots(n, activity->getClothesKind()[n - 1]))
            EXPECT_EQ(slotAlpha(activity->getDwarfs()[n - 1], slot), 1) << slot;
        EXPECT_EQ(activity->getList()->getIconSprites().size(), static_cast<size_t>(7 - n));
        wait(0.3);
    }
    EXPECT_TRUE(MenuLayer::_backMenuSprite->isVisible());
}

// The dwarf's clip on track 0 tells idle from busy. The second tap follows directly on the first,
// so it lands while donghua still plays, and an unchanged sound count shows that it was ignored. A
// long wait between the taps would take away what is tested.
TEST_F(DwarfsTest, AnIdleDwarfTalksWhenTappedButNotWhileInItsOneShot) {
    enterDressing();
    SpineNode* dwarf = dwarfs()->getDwarfs()[2];
    tap(dwarfMiddle(3));
    EXPECT_EQ(playsOf("airen3.mp3"), 1u);
    EXPECT_EQ(dwarf->getCurrent(0)->getAnimationName(), "donghua");
    tap(dwarfMiddle(3));
    EXPECT_EQ(playsOf("airen3.mp3"), 1u);
}

// A dwarf whose skeleton is missing from the pack keeps its place empty: the others keep their numbers,
// voices and decorations, its garment is not offered, and the house still ends.
TEST_F(DwarfsTest, ADwarfMissingFromThePackStaysAwayAndTheOthersKeepTheirNumbers) {
    testsupport::AlteredPack pack;
    pack.remove("skeletons", "airen3.json");
    enterDressing();
    EXPECT_TRUE(trace.contains("missing airen3.json"));
    UI_airen* activity = dwarfs();
    EXPECT_EQ(activity->getDwarfs()[2], nullptr);
    for (int n : {1, 2, 4, 5, 6, 7})
        EXPECT_NE(activity->getDwarfs()[static_cast<size_t>(n - 1)], nullptr) << n;
    EXPECT_EQ(garmentOf(3), nullptr);
    ASSERT_EQ(activity->getList()->getIconSprites().size(), 6u);

    tap(dwarfMiddle(4));
    EXPECT_EQ(playsOf("airen4.mp3"), 1u) << "dwarf 4 speaks with its own voice";
    EXPECT_EQ(playsOf("airen3.mp3"), 0u);
    wait(1);
    for (int n : {1, 2, 4, 5, 6, 7}) {
        engine::Sprite* garment = garmentOf(n);
        ASSERT_NE(garment, nullptr) << n;
        drag(centreOf(garment), dwarfMiddle(n));
        for (const std::string& slot : activity->garmentSlots(n, activity->getClothesKind()[n - 1]))
            EXPECT_EQ(slotAlpha(activity->getDwarfs()[n - 1], slot), 1) << n << " " << slot;
        wait(0.3);
    }
    EXPECT_TRUE(activity->getList()->getIconSprites().empty());
    EXPECT_TRUE(MenuLayer::_backMenuSprite->isVisible());

    // The second visit: each dwarf on stage wears the pair of its own position.
    handOvers().dwarfDecorations = {{1, 0}, {2, 4}, {5, 10}, {6, 11}, {7, 3}, {8, 14}, {12, 9}};
    startAt(houseDwarfsAgain);
    wait(2);
    activity = dwarfs();
    ASSERT_NE(activity, nullptr);
    ASSERT_EQ(activity->getDwarfs().size(), 7u);
    EXPECT_EQ(activity->getDwarfs()[2], nullptr);
    SpineNode* fourth = activity->getDwarfs()[3];
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(slotAlpha(fourth, "zhuangshi7"), 1);
    EXPECT_EQ(slotAlpha(fourth, "zhuangshi12"), 1);
    EXPECT_EQ(slotAlpha(fourth, "zhuangshi6"), 0);
    wait(8);
    tap(dwarfMiddle(7));
    EXPECT_EQ(playsOf("airen7.mp3"), 1u);
}

// The cases sit on both sides of each step: 0 stands alone, 1 to 10 share a rating, and 11 starts
// the next one.
TEST(DwarfsRating, WrongDropsRateTheSecondVisit) {
    const struct {
        int wrong;
        int rating;
    } cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(UI_airen::ratingFor(c.wrong), c.rating) << c.wrong;
}

TEST(DwarfsSpot, AFrameWithNoRoomStillGivesASpot) {
    engine::Random::getInstance().seed(4);
    int draws = 0;
    // A zero size leaves the given point as the only candidate. The callback calls it crowded
    // every time, so nothing ends the search early and it must stop at its draw limit, still
    // returning that point.
    const Vec2 spot = UI_zhuangban::findSpot(Vec2(300, 200), engine::Size(0, 0), [&draws](const Vec2&) {
        ++draws;
        return 1;
    });
    EXPECT_EQ(draws, UI_zhuangban::kMaxSpotDraws);
    EXPECT_EQ(spot, Vec2(300, 200));
    // The first of the least crowded spots wins; a free one ends the search at once.
    int calls = 0;
    // Scores are 2 on the left and 3 on the right, and none is 0, so no draw ends the search and
    // the lowest score has to win: a spot left of 300.
    const Vec2 best = UI_zhuangban::findSpot(Vec2(300, 200), engine::Size(100, 100), [&calls](const Vec2& p) {
        ++calls;
        return p.x < 300 ? 2 : 3;
    });
    EXPECT_LT(best.x, 300);
    calls = 0;
    // The comparison turns into a crowd count of 1, 1 and then 0, so the third draw is the first
    // free spot and must be the last one asked about.
    UI_zhuangban::findSpot(Vec2(300, 200), engine::Size(100, 100), [&calls](const Vec2&) { return ++calls < 3; });
    EXPECT_EQ(calls, 3);
}

TEST_F(DwarfsTest, EachDwarfGetsFourPiecesTheLastThreeAndTwoDifferentTargets) {
    startAt(houseDwarfDecor);
    wait(3);
    ASSERT_NE(decoration(), nullptr);
    for (int n = 1; n <= 7; ++n) {
        UI_zhuangban* activity = decoration();
        ASSERT_EQ(activity->getDwarfNumber(), n);
        const auto& pieces = activity->getDecorations();
        EXPECT_EQ(pieces.size(), n < 7 ? 4u : 3u) << n;
        ASSERT_EQ(activity->getTargetMarks().size(), 2u) << n;
        const int head = activity->getTargetMarks()[0]->getUserDataInt();
        const int other = activity->getTargetMarks()[1]->getUserDataInt();
        EXPECT_EQ(head, pieces[0]->getUserDataInt());
        EXPECT_NE(other, head);
        EXPECT_NE(other, pieces[1]->getUserDataInt()) << "never the first other piece";
        decorateDwarf();
    }
    EXPECT_EQ(handOvers().dwarfDecorationMisses, 0);
    EXPECT_EQ(handOvers().dwarfDecorations.size(), 7u);
    EXPECT_TRUE(MenuLayer::_backMenuSprite->isVisible());
}

// After its two fits the dwarf poses once for the photo and then idles, looping, until it leaves.
TEST_F(DwarfsTest, ADecoratedDwarfPosesOnceThenIdlesInALoop) {
    startAt(houseDwarfDecor);
    wait(3);
    ASSERT_NE(decoration(), nullptr);
    SpineNode* dwarf = decoration()->getCurrentDwarf();
    decorateDwarf(false);
    wait(0.4);
    ASSERT_NE(dwarf->getCurrent(0), nullptr);
    EXPECT_EQ(dwarf->getCurrent(0)->getAnimationName(), "paizhao");
    // The pose lasts 1.2 s; the idle then runs past its own 2 s length and still moves the figure.
    wait(1.5);
    ASSERT_NE(dwarf->getCurrent(0), nullptr);
    EXPECT_EQ(dwarf->getCurrent(0)->getAnimationName(), "daiji");
    EXPECT_TRUE(dwarf->getCurrent(0)->isLoop());
    wait(2.5);
    EXPECT_EQ(dwarf->getCurrent(0)->getAnimationName(), "daiji");
    EXPECT_GT(dwarf->getCurrent(0)->getTrackTime(), 2.0) << "one idle entry, looping";
    EXPECT_FALSE(dwarf->getCurrent(0)->isComplete());
}

TEST_F(DwarfsTest, AWrongDropCountsAndThePiecesOfTheLastDwarfCannotBePickedAsTheyFade) {
    startAt(houseDwarfDecor);
    wait(3);
    UI_zhuangban* activity = decoration();
    ASSERT_NE(activity, nullptr);
    // A piece that is not a target, dropped on a mark, goes back home at its small size.
    engine::Sprite* mark = activity->getTargetMarks().front();
    engine::Sprite* stray = nullptr;
    for (engine::Sprite* piece : activity->getDecorations()) {
        if (piece->getUserDataInt() != activity->getTargetMarks()[0]->getUserDataInt() &&
            piece->getUserDataInt() != activity->getTargetMarks()[1]->getUserDataInt())
            stray = piece;
    }
    ASSERT_NE(stray, nullptr);
    drag(worldOf(stray), worldOf(mark));
    EXPECT_EQ(handOvers().dwarfDecorationMisses, 1);
    EXPECT_FLOAT_EQ(stray->getScale(), UI_zhuangban::kDecorationScale);
    EXPECT_EQ(activity->getFittedCount(), 0);

    for (int n = 1; n <= 6; ++n)
        decorateDwarf();
    // The seventh turn's leftover piece is still fading out when the last fit is made: it is no drop at all.
    engine::Sprite* leftover = nullptr;
    for (engine::Sprite* piece : activity->getDecorations()) {
        if (piece != pieceFor(activity->getTargetMarks()[0]) && piece != pieceFor(activity->getTargetMarks()[1]))
            leftover = piece;
    }
    ASSERT_NE(leftover, nullptr);
    decorateDwarf(false);
    ASSERT_GT(leftover->getOpacity(), 0);
    drag(worldOf(leftover), worldOf(activity->getCurrentDwarf()));
    EXPECT_EQ(handOvers().dwarfDecorationMisses, 1);
}

TEST_F(DwarfsTest, TheSecondVisitWithoutDecorationsShowsTheDwarfsPlain) {
    handOvers().dwarfDecorations.clear();
    startAt(houseDwarfsAgain);
    wait(2);
    UI_airen* activity = dwarfs();
    ASSERT_NE(activity, nullptr);
    ASSERT_EQ(activity->getDwarfs().size(), 7u);
    for (SpineNode* dwarf : activity->getDwarfs()) {
        for (const std::string& slot : activity->getDecorSlots())
            EXPECT_EQ(slotAlpha(dwarf, slot), 0) << slot;
    }
    // With one pair, only the first dwarf wears it.
    handOvers().dwarfDecorations = {{1, 0}};
    startAt(houseDwarfsAgain);
    wait(2);
    activity = dwarfs();
    EXPECT_EQ(slotAlpha(activity->getDwarfs()[0], "zhuangshi2"), 1);
    EXPECT_EQ(slotAlpha(activity->getDwarfs()[0], "zhuangshi1"), 1);
    EXPECT_EQ(slotAlpha(activity->getDwarfs()[1], "zhuangshi2"), 0);
}

}  // namespace
