// Find the items played through real touches: covers aside for two seconds, finds, the watch and pillow, the end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/particles/ParticleSystem.h"
#include "games/casual/UI_zhaowupin.h"
#include "mediators/UI_List.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::Vec2;

const std::string kApple = "pingguo_zhaodongxi";
const std::string kCompact = "fenbing_zhaodongxi";
const std::string kUmbrella = "san_zhaodongxi";
const std::string kWatch = "biao_zhaodongxi";
const std::string kPillow = "baozhen_zhaodongxi";

// The list picks its own things, so tests that need certain ones call askFor after enterRoom. A
// thing is found by two taps: the first moves its cover aside, the second, within about two
// seconds, takes the thing. The 0.6 s waits between them let the cover finish moving. Things in
// the hide node and their covers in the click node pair by position; the watch and the pillow are
// looked up directly under the root and have covers of their own.
class FindItemsTest : public testsupport::AppFixture {
protected:
    void enterRoom() {
        startAt(houseFindItems);
        passStoryCard();
        ASSERT_NE(game(), nullptr);
    }
    UI_zhaowupin* game() const { return dynamic_cast<UI_zhaowupin*>(HouseActivity::runningMediator()); }
    UI_List* list() const { return game()->getList(); }
    // The list refilled with just these things to find (in an order of its own).
    void askFor(const std::vector<std::string>& names) {
        list()->setFindItemNames(names);
        list()->initListContent(listFindItems, false, nullptr);
    }
    engine::Node* root() const { return game()->getReaderUINode(); }
    engine::Node* node(const std::string& name) const { return root()->getChildByName(name); }
    // The thing under cover i ("hide" child i) and the cover.
    engine::Node* hidden(const std::string& name) const { return node("hide")->getChildByName(name); }
    // Finds the name among the things and returns the cover with the same index; null for a name
    // the hide node does not have.
    engine::Node* coverOf(const std::string& name) const {
        const auto& items = node("hide")->getChildren();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]->getName() == name) {
                return node("click")->getChildren()[i];
            }
        }
        return nullptr;
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < list()->entryCount(); ++i) {
            names.push_back(list()->entryName(i));
        }
        return names;
    }
    // The list has an order of its own, so tests that compare what is left do it as a set.
    std::set<std::string> entrySet() const {
        const std::vector<std::string> names = entries();
        return {names.begin(), names.end()};
    }
    // A tap on the middle of a node, where it stands now.
    void tapOn(engine::Node* n) { tap(centreOf(n)); }
    size_t played(const std::string& sound) const { return testsupport::plays(trace.untimed(), sound); }
};

TEST_F(FindItemsTest, TheListAsksForEightDifferentThingsOfTheFourteen) {
    enterRoom();
    const std::vector<std::string> names = entries();
    ASSERT_EQ(names.size(), 8u);
    const std::set<std::string> all(ListTables::findItemNames().begin(), ListTables::findItemNames().end());
    EXPECT_EQ(all.size(), 14u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 8u);
    for (const std::string& name : names) {
        EXPECT_EQ(all.count(name), 1u) << name;
    }
}

TEST_F(FindItemsTest, ACoveredThingCannotBeFoundAndItsCoverIsBackAfterTwoSeconds) {
    enterRoom();
    askFor({kApple, kCompact});
    engine::Node* cover = coverOf(kApple);
    const Vec2 home = cover->getPosition();
    // The tap on the covered apple finds nothing; it lifts the cover.
    tapOn(hidden(kApple));
    EXPECT_EQ(entries().size(), 2u);
    EXPECT_EQ(played("liftbutton.mp3"), 0u);
    EXPECT_EQ(played("correct.mp3"), 1u);
    // The cover's user data is 1 while it is aside and 0 again once it is home; a tap in between
    // is ignored.
    EXPECT_EQ(cover->getUserDataInt(), 1);
    wait(0.6);
    EXPECT_NE(cover->getPosition(), home);
    // Tapping the cover while it is aside does nothing more.
    tapOn(cover);
    EXPECT_EQ(played("correct.mp3"), 1u);
    wait(2.5);
    EXPECT_EQ(cover->getUserDataInt(), 0);
    EXPECT_EQ(cover->getPosition(), home);
    tapOn(hidden(kApple));
    EXPECT_EQ(entries().size(), 2u) << "covered again";
}

TEST_F(FindItemsTest, AnUncoveredThingFliesIntoTheListAndItsEntryGoes) {
    enterRoom();
    askFor({kApple, kCompact, kUmbrella});
    tapOn(coverOf(kCompact));
    wait(0.6);
    tapOn(hidden(kCompact));
    EXPECT_FALSE(hidden(kCompact)->isVisible());
    EXPECT_FALSE(game()->canTouch()) << "no touch while it flies";
    EXPECT_EQ(played("liftbutton.mp3"), 1u);
    // The entry stays until the thing lands; the find itself starts just the sound and the flight.
    EXPECT_EQ(entries().size(), 3u);
    // 0.55 s falls between the landing and the end of the 0.2 s lock; the 0.25 s further down goes
    // past that end.
    wait(0.55);
    EXPECT_EQ(played("tiedongxi.mp3"), 1u);
    EXPECT_EQ(entrySet(), (std::set<std::string>{kApple, kUmbrella}));
    EXPECT_FALSE(game()->canTouch()) << "nor for 0.2 s after";
    wait(0.25);
    EXPECT_TRUE(game()->canTouch());
}

TEST_F(FindItemsTest, TwoQuickFindsRemoveTheirOwnTwoEntries) {
    enterRoom();
    askFor({kWatch, kApple, kCompact, kUmbrella});
    // Both covers are lifted first, so that one wait serves for them and both finds fall into the
    // two seconds.
    tapOn(coverOf(kUmbrella));
    tapOn(node("zhi_yanshi"));
    wait(0.6);
    // The watch keeps touches open while it flies, so the umbrella is found during its flight.
    tapOn(node(kWatch));
    EXPECT_TRUE(game()->canTouch());
    tapOn(hidden(kUmbrella));
    EXPECT_FALSE(game()->canTouch());
    wait(1);
    // Two entries go while both things are on their way. Were they removed by their place in the
    // list, the first removal could shift the second; the set shows that the right names went.
    EXPECT_EQ(entrySet(), (std::set<std::string>{kApple, kCompact}));
    EXPECT_EQ(played("liftbutton.mp3"), 2u);
}

TEST_F(FindItemsTest, TheWatchAndThePillowAreFoundOnlyUnderTheirOwnCovers) {
    enterRoom();
    askFor({kWatch, kPillow, kApple});
    engine::Node* stool = node("dengzi_yanshi");
    engine::Node* paper = node("zhi_yanshi");
    const Vec2 paperHome = paper->getPosition();
    const Vec2 watchHome = node(kWatch)->getPosition();
    tap(node(kPillow)->getWorldPosition() + Vec2(0, -30));
    tap(watchHome);
    EXPECT_EQ(entries().size(), 3u) << "both covered";
    // The stool lifts with the paper and the watch on it; the paper does not move off the stool then.
    tapOn(stool);
    EXPECT_EQ(stool->getUserDataInt(), 1);
    wait(0.6);
    EXPECT_NE(paper->getPosition(), paperHome);
    // Where the stool has carried the paper. The tap on the paper must leave it exactly here and
    // its user data at 0, since it cannot be moved aside while it rides on the stool.
    const Vec2 riding = paper->getPosition();
    tapOn(paper);
    wait(0.3);
    EXPECT_EQ(paper->getPosition(), riding);
    EXPECT_EQ(paper->getUserDataInt(), 0);
    tapOn(node(kWatch));
    EXPECT_EQ(entries().size(), 3u) << "the watch is still under the paper";
    // The stool was the pillow's cover, so the pillow is free now. Its tiedongxi.mp3 plays at the
    // tap, not at the end of a flight.
    tapOn(node(kPillow));
    EXPECT_EQ(played("tiedongxi.mp3"), 1u) << "at once";
    wait(0.6);
    EXPECT_EQ(entrySet(), (std::set<std::string>{kWatch, kApple}));
    // About 3.7 s after the tap on the stool, the stool, the paper and the watch are back; the
    // homes were recorded before the first tap.
    wait(2.2);
    EXPECT_EQ(paper->getPosition(), paperHome);
    EXPECT_EQ(node(kWatch)->getPosition(), watchHome);
    EXPECT_EQ(stool->getUserDataInt(), 0);
    // Now the paper alone.
    tapOn(paper);
    EXPECT_EQ(paper->getUserDataInt(), 1);
    wait(0.6);
    tapOn(node(kWatch));
    wait(0.6);
    EXPECT_EQ(entrySet(), (std::set<std::string>{kApple}));
}

TEST_F(FindItemsTest, TheLastFindPraisesClearsTheTableAndLeadsToTheTangram) {
    enterRoom();
    askFor({kApple, kCompact, kUmbrella});
    const float tableY = game()->getListPanel()->getPositionY();
    // 0.6 s for the cover, then 0.8 s for the flight and the 0.2 s lock after it; with a shorter
    // wait the next tap would be lost.
    for (const std::string& item : {kApple, kCompact, kUmbrella}) {
        tapOn(coverOf(item));
        wait(0.6);
        tapOn(hidden(item));
        wait(0.8);
    }
    EXPECT_EQ(entries().size(), 0u);
    size_t praises = 0;
    for (const std::string& line : trace.untimed()) {
        praises += line.rfind("effect play biaoyang", 0) == 0;
    }
    EXPECT_EQ(praises, 1u) << "the third find";
    EXPECT_EQ(played("praise4.mp3"), 1u);
    wait(0.3);
    // The table leaves downwards by twice its height: from 100 with a height of 150 it ends at
    // -200.
    EXPECT_FLOAT_EQ(game()->getListPanel()->getPositionY(),
                    tableY - 2 * game()->getListPanel()->getContentSize().height);
    bool heart = false;
    for (engine::Node* child : root()->getChildren()) {
        auto* particles = dynamic_cast<engine::ParticleSystem*>(child);
        heart = heart || (particles && particles->getFileName().find("risingheart.plist") != std::string::npos);
    }
    EXPECT_TRUE(heart);
    // The house index changes first; the mediator is checked 6.5 s later, when the room has gone.
    EXPECT_EQ(GameScene::_houseIndex, houseTangram);
    wait(6.5);
    EXPECT_EQ(dynamic_cast<UI_zhaowupin*>(HouseActivity::runningMediator()), nullptr);
}

}  // namespace
