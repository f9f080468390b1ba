// The table house: laying the table, the food desk and its plates, the bell, the napkin and feeding.
#include <gtest/gtest.h>

#include <string>

#include "app/MenuLayer.h"
#include "engine/scene/Sprite.h"
#include "games/casual/AlteredPack.h"
#include "games/casual/TableCategories.h"
#include "games/casual/UI_canzhuo.h"
#include "state/SpineNode.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::EventTouch;
using engine::Vec2;

// Plays the table house from the empty table to the last feeding, with drags and taps at positions
// read from the live layout. The helpers build on one another: layTable() fills the table,
// toFoodDesk() presses the next button after it, and seatGuests() fills the plates and rings the
// bell. The order matters, because the house opens each step only when the one before is done.
// Results are read from the pictures on the places, the variant counters, the animals and the
// sound trace. While a piece from the tray or food desk is carried it hangs 80 above the finger,
// so drops aimed at a shadow subtract that offset.
const Vec2 kAboveFinger(0, 80);
// Far enough from the shadows and the guests that a piece or napkin let go here has to return.
const Vec2 kOffTheTable(940, 600);

// Nodes are fetched anew on each call instead of being kept in fields, because a test may start
// the house again and get new ones.
class TableTest : public testsupport::AppFixture {
protected:
    // The base fixture is set up first, since starting the house needs it. A derived class that
    // must change the layout beforehand replaces this and calls enter() itself.
    void SetUp() override {
        AppFixture::SetUp();
        enter();
    }
    void enter() {
        startAt(houseTable);
        passStoryCard();
        wait(1.6);  // the tray has slid in
    }

    // Searched by tag under the host, so the result is null when the running mediator is not the
    // table house.
    UI_canzhuo* table() const { return dynamic_cast<UI_canzhuo*>(host()->getChildByTag(GameScene::kTagMediator)); }
    engine::Node* layout(const char* name) const { return table()->getReaderUINode()->getChildByName(name); }
    engine::Node* place(const char* group, int index) const { return layout(group)->getChildren()[index]; }
    engine::Node* tableware(const char* name) const { return layout("canjuweizhi1")->getChildByName(name); }
    static Vec2 worldOf(engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // Where a finger lets go so that the lifted piece lands on the node.
    static Vec2 fingerFor(engine::Node* node) { return worldOf(node) - kAboveFinger; }
    // The order of the tray's children is the category number. The same six slots serve the food
    // desk later, so this works in both phases.
    Vec2 slot(int category) const { return centreOf(table()->tray()->getChildren()[category]); }
    static std::string pictureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite ? sprite->getImageName() : "";
    }
    // The one picture a place shows; empty when it holds none.
    static std::string shownOn(engine::Node* place) {
        // Two pictures on one place also give the empty string, so a match with a file name proves
        // that the earlier picture was taken away.
        return place->getChildren().size() == 1 ? pictureOf(place->getChildren()[0]) : "";
    }
    // How many sounds of that file were played (the trace adds the sound's id).
    size_t playsOf(const std::string& file) const { return testsupport::plays(trace.untimed(), file); }
    engine::Sprite* nextButton() const { return MenuLayer::_backMenuSprite; }

    // A finger down, moving there in 0.3 s (the hint shadows grow meanwhile), and up.
    void drag(const Vec2& from, const Vec2& to) {
        director->queueTouch(EventTouch::EventCode::BEGAN, from);
        frames(1);
        constexpr int kSteps = 18;
        // Step 18 gives 18 / 18 = 1, so the last move lies exactly on the target and the lift adds
        // no jump.
        for (int i = 1; i <= kSteps; ++i) {
            director->queueTouch(EventTouch::EventCode::MOVED, from + (to - from) * (static_cast<float>(i) / kSteps));
            frames(1);
        }
        director->queueTouch(EventTouch::EventCode::ENDED, to);
        frames(1);
        // Gives the piece time to land or fly home before the caller looks at the result.
        wait(0.5);
    }
    void layPiece(int category, engine::Node* target) { drag(slot(category), fingerFor(target)); }
    // Every tableware place and both cups; the tablecloth only when asked.
    void layTable(bool withCloth) {
        // The cloth is optional for the next button, so most tests leave it out to save a drag.
        if (withCloth)
            layPiece(0, layout("zhuobu"));
        for (const char* name : {"canjin", "panzi1", "panzi2", "daozi1", "daozi2", "chazi1", "chazi2"}) {
            const std::string n(name);
            // The place name decides the category by its beginning: canjin is 1, panzi 2, daozi 4
            // and anything left, here chazi, 5. Thus panzi2 takes a piece from slot 2.
            const int category = n == "canjin" ? 1 : n.rfind("panzi", 0) == 0 ? 2 : n.rfind("daozi", 0) == 0 ? 4 : 5;
            layPiece(category, tableware(name));
        }
        // The cups hang under their own node and are reached by index, so the name loop above
        // cannot cover them.
        layPiece(3, place("beiziweizhi", 0));
        layPiece(3, place("beiziweizhi", 1));
    }
    void toFoodDesk() {
        layTable(false);
        // The button is still playing its entrance after the last piece; the tap follows once that
        // is over.
        wait(2.5);
        tap(centreOf(nextButton()));
        wait(3.5);
    }
    engine::Node* foodShadow(int group) const { return layout("shiwuyinying")->getChildren()[group]; }
    // The drop chooses just the group. Which plate gets the food is up to the house, which fills a
    // group from its first plate on.
    void serve(int category, int group) { drag(slot(category), worldOf(foodShadow(group)) - kAboveFinger); }
    void fillAllPlates() {
        // Three foods per group fill plates 0 to 2 and then 3 to 5. Food 4, for example, is the
        // second one of group 1 and lands on plate 4.
        for (int i = 0; i < 6; ++i)
            serve(i, i < 3 ? 0 : 1);
    }
    Vec2 onAnimal(SpineNode* animal) const {
        // The box is given in the space of the animal's parent, so its middle has to be converted
        // through the parent too.
        const engine::Rect box = animal->getBoundingBox();
        return animal->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }
    // Plates full, the bell rung, the guests seated and the napkin guide running.
    void seatGuests() {
        toFoodDesk();
        fillAllPlates();
        wait(0.6);
        tap(centreOf(layout("lingdangquyu")));
        // Covers the guests' arrival and their walk to their seats; before that the napkin cannot
        // be taken.
        wait(6);
    }
    // The finger itself ends on the animal here, without the 80 offset used for pieces from the
    // tray.
    void giveNapkinTo(SpineNode* animal) { drag(centreOf(tableware("canjin")->getChildren()[0]), onAnimal(animal)); }
    void feedFrom(int plate, SpineNode* animal) {
        drag(centreOf(place("shiwuweizhi", plate)->getChildren()[0]), onAnimal(animal));
    }
};

// The table house on a layout whose "shiwuweizhi" holds another number of plates, half in each group.
class TableOnOtherPlatesTest : public TableTest {
protected:
    // Leaves out the start of the house, because the layout has to be swapped before it is loaded.
    void SetUp() override { AppFixture::SetUp(); }

    static std::string platesNode(int count) {
        std::string node = R"({"kind": "node", "name": "shiwuweizhi", "position": [0, 0], "children": [)";
        for (int i = 0; i < count; ++i) {
            // The count must be even and at least 2, as half of it is the divisor. Four plates
            // stand at x 250 and 340, then 594 and 684; with eight, the left group ends at 520 and
            // still keeps clear of 594.
            const int x = (i < count / 2 ? 250 : 594) + 90 * (i % (count / 2));
            node += std::string(i ? ", " : "") + R"({"kind": "node", "name": "shiwu)" + std::to_string(i + 1) +
                    R"(", "position": [)" + std::to_string(x) + ", 300]}";
        }
        return node + "]}";
    }
    // The layout text with the object of the named node replaced.
    static std::string withNode(const std::string& layout, const std::string& name, const std::string& node) {
        const size_t at = layout.find("\"" + name + "\"");
        // The nearest brace before the name opens the node's object, provided no nested object
        // stands between that brace and the name. The name must occur in the text, and its first
        // occurrence counts.
        size_t begin = layout.rfind('{', at);
        size_t end = begin;
        // Nested children raise the depth and lower it again, so 0 is reached at the brace that
        // closes this very node. The loop stops on that brace, which is why the tail begins one
        // character later.
        for (int depth = 0; end < layout.size(); ++end) {
            depth += layout[end] == '{' ? 1 : layout[end] == '}' ? -1 : 0;
            if (depth == 0)
                break;
        }
        return layout.substr(0, begin) + node + layout.substr(end + 1);
    }
    void enterWithPlates(testsupport::AlteredPack& pack, int count) {
        // The caller owns the altered pack and keeps it alive while the house runs on it. The
        // change has to come before enter(), which reads the layout.
        pack.replace("layouts", "canzhuo.csb",
                     withNode(pack.real("layouts", "canzhuo.csb"), "shiwuweizhi", platesNode(count)));
        enter();
        ASSERT_EQ(layout("shiwuweizhi")->getChildren().size(), static_cast<size_t>(count));
    }
};

// The bell waits for every plate of the layout, however many there are.
TEST_F(TableOnOtherPlatesTest, TheBellComesWhenEveryPlateOfTheLayoutIsFilled) {
    for (int count : {4, 8}) {
        testsupport::AlteredPack pack;
        enterWithPlates(pack, count);
        toFoodDesk();
        for (int plate = 0; plate < count; ++plate) {
            EXPECT_EQ(table()->bell(), nullptr) << count << " plates, " << plate << " filled";
            // There are six foods, so with eight plates the last two take foods 0 and 1 again. The
            // first half of the plates belongs to group 0.
            serve(plate % 6, plate < count / 2 ? 0 : 1);
            wait(0.3);
            EXPECT_TRUE(table()->plateFilled(plate)) << count << " plates, plate " << plate;
        }
        EXPECT_NE(table()->bell(), nullptr) << count << " plates";
    }
}

TEST(TableCategories, VariantsWrapByPhaseAndCategory) {
    struct Case {
        bool foodPhase;
        int category;
        int variant;
        int next;
    };
    // Tray categories have six variants, so 5 goes to 0. Fruit goes from 5 to 1, because its
    // variant 0 is the dish, and juice has five variants, so 4 goes to 0.
    const Case cases[] = {
        {false, 0, 0, 1},
        {false, 3, 5, 0},
        {true, tablecategory::kFruit, 5, 1},
        {true, tablecategory::kPudding, 1, 2},
        {true, tablecategory::kJuice, 4, 0},
        {true, 5, 3, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tablecategory::nextVariant(c.foodPhase, c.category, c.variant), c.next)
            << c.foodPhase << " " << c.category << " " << c.variant;
    }
    // File names count from 1, so variant 2 is picture 3. Fruit is the exception: with the dish at
    // 0, variant and picture number agree.
    EXPECT_EQ(tablecategory::trayPicture(3, 2), "beizi3.png");
    EXPECT_EQ(tablecategory::foodPicture(tablecategory::kFruit, 1), "shuiguo1.png");
    EXPECT_EQ(tablecategory::foodPicture(tablecategory::kJuice, 0), "guozhi1.png");
}

TEST_F(TableTest, EnteringShowsOneVariantPerTrayCategoryAndHidesTheDeskAndTheNextButton) {
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->isTrayDesk());
    EXPECT_FALSE(table()->foodDesk()->isVisible());
    EXPECT_FALSE(nextButton()->isVisible());
    for (int i = 0; i < 6; ++i) {
        engine::Node* container = table()->tray()->getChildren()[i]->getChildren()[0];
        int shown = 0;
        for (engine::Node* variant : container->getChildren())
            shown += variant->isVisible() ? 1 : 0;
        // Counting all visible variants catches an old one left showing, which the check of the
        // current variant alone would miss.
        EXPECT_EQ(shown, 1) << "category " << i;
        EXPECT_TRUE(container->getChildren()[table()->variantOf(i)]->isVisible());
    }
}

TEST_F(TableTest, ACupOverBothCupShadowsGoesToTheFirstPlace) {
    engine::Node* shadows = layout("zhuomianyinying");
    engine::Node* first = shadows->getChildByName("beizi1");
    // The second shadow is moved to 40 beside the first and the cup is dropped at 20, halfway
    // between. Both are hit equally, so the order of the places has to decide.
    shadows->getChildByName("beizi2")->setPosition(first->getPosition() + Vec2(40, 0));
    // Read before the drag, because laying a piece moves the slot on to its next variant.
    const std::string cup = tablecategory::trayPicture(3, table()->variantOf(3));
    drag(slot(3), worldOf(first) + Vec2(20, 0) - kAboveFinger);
    EXPECT_EQ(shownOn(place("beiziweizhi", 0)), cup);
    EXPECT_TRUE(place("beiziweizhi", 1)->getChildren().empty());
}

TEST_F(TableTest, ASecondPieceReplacesThePictureOnItsPlace) {
    layPiece(2, tableware("panzi1"));
    const std::string first = shownOn(tableware("panzi1"));
    const std::string second = tablecategory::trayPicture(2, table()->variantOf(2));
    layPiece(2, tableware("panzi1"));
    // The two pictures must differ, or the next check would hold even if the second piece had been
    // ignored.
    EXPECT_NE(first, second);
    EXPECT_EQ(shownOn(tableware("panzi1")), second);
}

TEST_F(TableTest, TheNextButtonShowsWithoutTheTableclothAndBringsTheFoodDesk) {
    layTable(false);
    EXPECT_TRUE(layout("zhuobu")->getChildren().empty());
    ASSERT_TRUE(nextButton()->isVisible());
    wait(2.5);
    tap(centreOf(nextButton()));
    wait(3.5);
    EXPECT_TRUE(table()->isFoodPhase());
    EXPECT_TRUE(table()->foodDesk()->isVisible());
    EXPECT_FALSE(table()->tray()->getChildren()[0]->isVisible());
    // The first press of the button changes the desk inside the same house; it leads out of the
    // house only after the feeding.
    EXPECT_EQ(host()->getChildByTag(GameScene::kTagMediator), table()) << "the house stays";
}

TEST_F(TableTest, TheNextButtonWaitsForTheLastPlace) {
    layTable(false);
    // The same table without its second fork, on a fresh visit.
    startAt(houseTable);
    passStoryCard();
    wait(1.6);
    for (const char* name : {"canjin", "panzi1", "panzi2", "daozi1", "daozi2", "chazi1"}) {
        const std::string n(name);
        layPiece(n == "canjin" ? 1 : n.rfind("panzi", 0) == 0 ? 2 : n.rfind("daozi", 0) == 0 ? 4 : 5, tableware(name));
    }
    layPiece(3, place("beiziweizhi", 0));
    layPiece(3, place("beiziweizhi", 1));
    // Eight of the nine required pieces lie on the table, with chazi2 still to come.
    EXPECT_FALSE(nextButton()->isVisible());
}

TEST_F(TableTest, ADropOffEveryShadowJumpsAwayAndComesHome) {
    engine::Node* container = table()->tray()->getChildren()[2]->getChildren()[0];
    const int variant = table()->variantOf(2);
    engine::Node* plate = container->getChildren()[variant];
    const Vec2 home = plate->getPosition();
    // The touches are queued by hand because drag() waits half a second at the end, and the jump
    // would be over before it could be seen.
    director->queueTouch(EventTouch::EventCode::BEGAN, slot(2));
    frames(1);
    director->queueTouch(EventTouch::EventCode::MOVED, kOffTheTable);
    frames(1);
    director->queueTouch(EventTouch::EventCode::ENDED, kOffTheTable);
    frames(2);
    EXPECT_GT(plate->getNumberOfRunningActions(), 0u) << "jumping away";
    EXPECT_NE(plate->getPosition(), home);
    wait(0.6);
    EXPECT_EQ(plate->getPosition(), home);
    EXPECT_FALSE(plate->isVisible());
    // The slot moves on although nothing was laid: a plate of variant 5 comes home hidden and
    // variant 0 takes its turn.
    EXPECT_EQ(table()->variantOf(2), (variant + 1) % 6);
    EXPECT_TRUE(container->getChildren()[(variant + 1) % 6]->isVisible());
    for (const char* name : {"panzi1", "panzi2"})
        EXPECT_TRUE(tableware(name)->getChildren().empty()) << name;
}

TEST_F(TableTest, ACancelledDragLetsThePieceFallHome) {
    engine::Node* container = table()->tray()->getChildren()[4]->getChildren()[0];
    const int variant = table()->variantOf(4);
    engine::Node* knife = container->getChildren()[variant];
    const Vec2 home = knife->getPosition();
    director->queueTouch(EventTouch::EventCode::BEGAN, slot(4));
    frames(1);
    director->queueTouch(EventTouch::EventCode::MOVED, fingerFor(tableware("daozi1")));
    frames(30);
    // The piece is over a shadow that would accept it, so the empty place further down is due to
    // the cancel and not to a missed target.
    ASSERT_TRUE(layout("zhuomianyinying")->getChildByName("daozi1")->isVisible());
    director->queueTouch(EventTouch::EventCode::CANCELLED, fingerFor(tableware("daozi1")));
    wait(0.6);
    EXPECT_EQ(knife->getPosition(), home);
    EXPECT_FALSE(knife->isVisible());
    EXPECT_EQ(knife->getUserDataInt(), 0);
    EXPECT_TRUE(tableware("daozi1")->getChildren().empty()) << "a cancel lays nothing";
    EXPECT_FALSE(layout("zhuomianyinying")->getChildByName("daozi1")->isVisible());
    EXPECT_TRUE(container->getChildren()[(variant + 1) % 6]->isVisible());
}

TEST_F(TableTest, AFourthFoodInAGroupReplacesItsFirstPlate) {
    toFoodDesk();
    // The three foods go to plates 0, 1 and 2 in the order served: juice first, then the cake.
    // With the group full, the fourth starts again at plate 0 and leaves the cake alone.
    for (int category : {1, 3, 4})
        serve(category, 0);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(place("shiwuweizhi", p)->getChildren().size(), 1u) << p;
    EXPECT_EQ(shownOn(place("shiwuweizhi", 0)), "guozhi1.png");
    serve(5, 0);
    EXPECT_EQ(shownOn(place("shiwuweizhi", 0)), "tangguo1.png");
    EXPECT_EQ(shownOn(place("shiwuweizhi", 1)), "dangao1.png");
    for (int p = 3; p < 6; ++p)
        EXPECT_TRUE(place("shiwuweizhi", p)->getChildren().empty()) << p;
}

TEST_F(TableTest, TheFruitDeskSkipsItsPlateGraphic) {
    toFoodDesk();
    serve(tablecategory::kFruit, 1);
    EXPECT_EQ(shownOn(place("shiwuweizhi", 3)), "shuiguo1.png");
    // The first fruit shown is variant 1 and the slot goes on to 2. Variant 0, the dish, is no
    // food and remains visible underneath.
    EXPECT_EQ(table()->variantOf(tablecategory::kFruit), 2);
    EXPECT_TRUE(table()->foodDesk()->getChildren()[0]->getChildren()[0]->isVisible()) << "the dish stays";
}

TEST_F(TableTest, TheBellComesOnceAndRingsOnce) {
    toFoodDesk();
    fillAllPlates();
    SpineNode* bell = table()->bell();
    ASSERT_NE(bell, nullptr);
    // A seventh food on full plates completes the group check again; the pointer must stay the
    // same, so no second bell is made.
    serve(2, 0);
    EXPECT_EQ(table()->bell(), bell);
    wait(0.6);
    tap(centreOf(layout("lingdangquyu")));
    // The second tap comes while the first is still taking effect, and the sound and the music
    // must each be started once.
    tap(centreOf(layout("lingdangquyu")));
    EXPECT_EQ(playsOf("animalring.mp3"), 1u);
    EXPECT_EQ(countOf("music play bgm_animal3.mp3 loop"), 1u);
    wait(2.1);
    ASSERT_NE(table()->rabbit(), nullptr);
    ASSERT_NE(table()->hedgehog(), nullptr);
    wait(4);
    EXPECT_EQ(table()->rabbit()->getPosition(), Vec2(75, 21));
    EXPECT_EQ(table()->hedgehog()->getPosition(), Vec2(600, 51));
    EXPECT_TRUE(table()->canTakeNapkin());
    EXPECT_NE(table()->getReaderUINode()->getChildByTag(UI_canzhuo::kTagGuideHand), nullptr);
}

TEST_F(TableTest, NoFeedingBeforeTheNapkin) {
    seatGuests();
    // The guests are seated and the plates are full, so the napkin is the one condition still
    // open.
    feedFrom(0, table()->rabbit());
    EXPECT_EQ(table()->feedCount(), 0);
    EXPECT_FALSE(table()->canFeed());
}

TEST_F(TableTest, ANapkinOnTheHedgehogDressesBoth) {
    seatGuests();
    // Read before the napkin is given. It must be at least 1, since it forms the name of a skin
    // such as pifu1.
    const int skin = table()->napkinSkin();
    ASSERT_GE(skin, 1);
    EXPECT_EQ(table()->rabbit()->findSlot("tuzicanjin1")->getAttachment(), nullptr) << "no napkin before";
    giveNapkinTo(table()->hedgehog());
    wait(0.5);
    EXPECT_TRUE(table()->canFeed());
    EXPECT_FALSE(table()->canTakeNapkin());
    EXPECT_EQ(table()->getReaderUINode()->getChildByTag(UI_canzhuo::kTagGuideHand), nullptr);
    const std::string region = "_pifu" + std::to_string(skin);
    // Both animals are checked against the attachment of the same skin, so they must wear the same
    // napkin although one of them received it.
    for (auto [animal, slotName] :
         {std::pair{table()->rabbit(), "tuzicanjin1"}, {table()->hedgehog(), "ciweicanjin1"}}) {
        engine::Attachment* napkin = animal->findSlot(slotName)->getAttachment();
        ASSERT_NE(napkin, nullptr) << slotName;
        EXPECT_EQ(napkin, animal->getSkeletonData()
                              .findSkin("pifu" + std::to_string(skin))
                              ->getAttachment(animal->findSlot(slotName)->getIndex(), slotName))
            << slotName;
    }
    EXPECT_FALSE(tableware("canjin")->isVisible());
}

TEST_F(TableTest, ANapkinDroppedAwayGlidesBack) {
    seatGuests();
    engine::Node* napkin = tableware("canjin");
    const Vec2 home = napkin->getPosition();
    drag(centreOf(napkin->getChildren()[0]), kOffTheTable);
    EXPECT_EQ(napkin->getPosition(), home);
    EXPECT_TRUE(table()->canTakeNapkin());
}

TEST_F(TableTest, ANapkinGlidingBackCannotBeTaken) {
    seatGuests();
    engine::Node* napkin = tableware("canjin");
    const Vec2 home = napkin->getPosition();
    // The picture is the napkin's child, but the node that travels is the napkin itself, so the
    // touch point and the home position come from different nodes.
    const Vec2 at = centreOf(napkin->getChildren()[0]);
    director->queueTouch(EventTouch::EventCode::BEGAN, at);
    frames(1);
    director->queueTouch(EventTouch::EventCode::MOVED, kOffTheTable);
    frames(1);
    director->queueTouch(EventTouch::EventCode::ENDED, kOffTheTable);
    frames(3);
    // If the glide were already over, taking the napkin would be allowed and the rest would prove
    // nothing.
    ASSERT_GT(napkin->getNumberOfRunningActions(), 0u) << "gliding back";
    const size_t picks = playsOf("naqiwupin.mp3");
    // Aims at where the napkin is at this moment; a touch at its home place would miss it and pass
    // for the wrong reason.
    const Vec2 midFlight = centreOf(napkin->getChildren()[0]);
    director->queueTouch(EventTouch::EventCode::BEGAN, midFlight);
    frames(1);
    director->queueTouch(EventTouch::EventCode::MOVED, onAnimal(table()->rabbit()));
    frames(1);
    director->queueTouch(EventTouch::EventCode::ENDED, onAnimal(table()->rabbit()));
    wait(0.5);
    // The pick-up sound would be played at the start of a drag, so an unchanged count shows that
    // the touch was refused from the beginning.
    EXPECT_EQ(playsOf("naqiwupin.mp3"), picks);
    EXPECT_EQ(napkin->getPosition(), home);
    EXPECT_FALSE(table()->canFeed());
}

TEST_F(TableTest, FoodHeldWhileNewFoodLandsOnItsPlateEndsTheDrag) {
    seatGuests();
    giveNapkinTo(table()->rabbit());
    wait(0.5);
    engine::Node* first = place("shiwuweizhi", 0);
    const std::string cake = tablecategory::foodPicture(3, table()->variantOf(3));
    // A cake let go over the left plates flies to the first one (the group started again) ...
    const Vec2 over = worldOf(foodShadow(0)) - kAboveFinger;
    director->queueTouch(EventTouch::EventCode::BEGAN, slot(3));
    frames(1);
    for (int i = 1; i <= 18; ++i) {
        // Repeats the path of drag() without its closing wait, as the cake must still be in flight
        // when the next finger comes down.
        director->queueTouch(EventTouch::EventCode::MOVED, slot(3) + (over - slot(3)) * (i / 18.0f));
        frames(1);
    }
    director->queueTouch(EventTouch::EventCode::ENDED, over);
    frames(1);
    // ... while a finger takes the food still lying there.
    director->queueTouch(EventTouch::EventCode::BEGAN, centreOf(first->getChildren()[0]));
    frames(1);
    // The cake lands meanwhile and replaces the food under the finger. The drag has to end there,
    // because the picture it was holding is no longer on the plate.
    wait(0.4);
    EXPECT_EQ(shownOn(first), cake);
    director->queueTouch(EventTouch::EventCode::MOVED, onAnimal(table()->rabbit()));
    frames(1);
    director->queueTouch(EventTouch::EventCode::ENDED, onAnimal(table()->rabbit()));
    wait(0.5);
    // The finger goes on to the rabbit and lifts there, yet nothing is fed and the new cake stays
    // on its plate.
    EXPECT_EQ(table()->feedCount(), 0);
    EXPECT_EQ(shownOn(first), cake);
}

TEST_F(TableTest, TheThirdFeedRevealsTheNextButtonOnceAndItLeadsToTheMaze) {
    seatGuests();
    giveNapkinTo(table()->rabbit());
    wait(0.5);
    // The feeds take food from different plates and go to both animals, and they count together
    // towards the third.
    feedFrom(0, table()->rabbit());
    feedFrom(3, table()->hedgehog());
    EXPECT_FALSE(nextButton()->isVisible());
    feedFrom(1, table()->rabbit());
    EXPECT_EQ(table()->feedCount(), 3);
    ASSERT_TRUE(nextButton()->isVisible());
    EXPECT_FALSE(host()->_menuLayer->isLocked());
    wait(2.5);
    // Measured after the entrance has ended. A second reveal would change the scale or leave an
    // action running, and the fourth feed is checked for both.
    const float scale = nextButton()->getScaleX();
    EXPECT_GT(scale, 0);
    feedFrom(4, table()->hedgehog());
    EXPECT_EQ(table()->feedCount(), 4);
    EXPECT_EQ(nextButton()->getScaleX(), scale) << "no second reveal";
    EXPECT_EQ(nextButton()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(playsOf("animaleat.mp3"), 4u);
    tap(centreOf(nextButton()));
    EXPECT_EQ(playsOf("praise1.mp3"), 1u);
    wait(3.5);
    EXPECT_EQ(GameScene::_houseIndex, houseMaze);
}

}  // namespace
