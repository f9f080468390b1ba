// The item list outside the dress-up: the opening slide, the find-the-items and dwarfs' lists, taps
// and pulling an icon out of a drag-out row, driven by real touches where the row decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/GameReaderManager.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "mediators/GameListIconMediator.h"
#include "mediators/ListMediator.h"
#include "mediators/UI_List.h"
#include "state/GameData.h"
#include "state/GameOther.h"
#include "support/AppFixture.h"

namespace {

// The activity a list reports to.
class ListOwner : public ButtonMediator {
public:
    static ListOwner* create() { return engine::createAutoreleased<ListOwner>(); }
    // Calls are kept as text in the order they arrive, so a test can compare a whole press, such
    // as "begin" and then "end 1", in one check.
    void listClick(ButtonMediator*, engine::Sprite*, int index) override {
        calls.push_back("click " + std::to_string(index));
    }
    void listBegin(const engine::Vec2&, engine::Node*) override { calls.push_back("begin"); }
    void listMoved(engine::Touch*, engine::Sprite*, engine::Sprite*) override { ++moves; }
    void listEnded(engine::Vec2, engine::Sprite*, int index) override {
        calls.push_back("end " + std::to_string(index));
        // Tells the list, from inside its own callback, that the drop was taken. Without this call
        // the list sends the icon flying back.
        if (takeDrop && list)
            list->onEndCallBackManural();
    }
    std::vector<std::string> calls;
    int moves = 0;
    bool takeDrop = false;
    // A plain pointer to the list made last, set by makeList and used only when takeDrop is on.
    UI_List* list = nullptr;
};

// Starts the app in the find-the-items house and gives each test an owner that records the list's
// reports. The clothes vector is shared with the lists through the static UI_List::clothesNames: a
// test fills it, a filling of the dwarfs' list takes names out of it, and the test can then look
// at what is left.
class UI_ListTest : public testsupport::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAt(houseFindItems);
        passStoryCard();
        owner = ListOwner::create();
        host()->addChild(owner);
        UI_List::clothesNames = &clothes;
    }
    void TearDown() override {
        // The static pointer aims at a member of this fixture, so it has to be cleared before the
        // fixture object goes.
        UI_List::clothesNames = nullptr;
        AppFixture::TearDown();
    }
    // A list whose area "quyu_zhuomian1" is 340 x 190 at (100, 100).
    UI_List* makeList(const std::string& file = "dressup_jiazi.csb") {
        UI_List* list = UI_List::create(file, "center", 0);
        engine::Node* area = engine::Node::create();
        // The area is looked up by this name, so it must hang under the list root before
        // initListContent is called.
        area->setName("quyu_zhuomian1");
        area->setContentSize(engine::Size(340, 190));
        area->setPosition(100, 100);
        list->getListRoot()->addChild(area);
        list->setOwner(owner);
        // The link goes both ways: the list reports to the owner, and the owner can answer a drop
        // through the list.
        owner->list = list;
        host()->addChild(list, 5);
        frames(1);
        return list;
    }
    // Makes names that differ only in their number, for example coat0_airen.png to coat2_airen.png
    // for a count of 3.
    static std::vector<std::string> names(int count) {
        std::vector<std::string> made;
        for (int i = 0; i < count; ++i)
            made.push_back("coat" + std::to_string(i) + "_airen.png");
        return made;
    }
    engine::TableView* table(UI_List* list) const { return list->getRow()->getTableView(); }
    // Needs a filled list and a position inside the row; neither is checked here.
    GameListIconMediator* cell(UI_List* list, int position) const {
        return list->getRow()->getIcons()[static_cast<size_t>(position)].get();
    }
    // Gives the icon's place in world coordinates, which is what the touch helpers below take.
    engine::Vec2 iconCentre(UI_List* list, int position) const {
        return cell(list, position)->getIcon()->getWorldPosition();
    }
    // The three touch helpers run one frame each, so the list handles every phase on its own and a
    // test can look at the state between press, move and release.
    void down(const engine::Vec2& p) {
        director->queueTouch(engine::EventTouch::EventCode::BEGAN, p);
        frames(1);
    }
    void move(const engine::Vec2& p) {
        director->queueTouch(engine::EventTouch::EventCode::MOVED, p);
        frames(1);
    }
    void up(const engine::Vec2& p) {
        director->queueTouch(engine::EventTouch::EventCode::ENDED, p);
        frames(1);
    }

    std::vector<std::string> clothes;
    ListOwner* owner = nullptr;
};

TEST_F(UI_ListTest, AListOfAtMostFourIconsScrollsAtOnceAndALongerOneSlidesFirst) {
    // The counts stand on both sides of the limit: 3 and 4 stay still, 5 and 7 slide.
    for (int count : {3, 4, 5, 7}) {
        clothes = names(count);
        UI_List* list = makeList();
        list->initListContent(listDwarfClothes, false, nullptr);
        ASSERT_EQ(list->getRow()->getIcons().size(), static_cast<size_t>(count));
        engine::TableView* row = table(list);
        const bool slides = count > 4;
        EXPECT_EQ(row->isScrollEnabled(), !slides) << count;
        EXPECT_EQ(list->getIsAutoSlide(), slides) << count;
        EXPECT_EQ(row->getContentOffset(), row->maxContainerOffset()) << "the row starts at its start";
        // Three frames are enough for the slide to begin. The flag is already down by then, so
        // isMoving is what tells a sliding row.
        frames(3);
        EXPECT_FALSE(list->getIsAutoSlide());
        EXPECT_EQ(row->isMoving(), slides) << count;
        // By about 0.6 s the row has reached its far end, yet a long row still refuses scrolling.
        // The further 0.5 s brings it to about 1.1 s, when scrolling is on for every count.
        wait(0.55);
        EXPECT_EQ(row->getContentOffset(), slides ? row->minContainerOffset() : row->maxContainerOffset()) << count;
        EXPECT_EQ(row->isScrollEnabled(), !slides) << "scrolling comes on 0.5 s after the slide";
        wait(0.5);
        EXPECT_TRUE(row->isScrollEnabled()) << count;
        list->removeFromParent();
    }
}

TEST_F(UI_ListTest, AFillingWhileTheRowStillSlidesChangesNothingAndEachListIsKeptOnce) {
    clothes = names(6);
    UI_List* list = makeList();
    list->initListContent(listDwarfClothes, false, nullptr);
    ListMediator* row = list->getRow();
    ASSERT_EQ(list->getAreaNode()->getChildByTag(UI_List::kTagRow), row);
    // Stops in the middle of the slide, which the check on isMoving confirms before the second
    // filling is tried.
    wait(0.1);
    ASSERT_TRUE(table(list)->isMoving());
    clothes = names(2);
    list->initListContent(listDwarfClothes, false, nullptr);
    EXPECT_EQ(list->getRow(), row) << "the moving row stays";
    // The refused filling must leave the shared names alone, or the later one would have nothing
    // to show.
    EXPECT_EQ(clothes.size(), 2u) << "and no names are used up";
    // Long enough for the slide and the pause after it, so that the next filling is accepted.
    wait(1.2);
    list->initListContent(listDwarfClothes, false, nullptr);
    EXPECT_NE(list->getRow(), row);
    EXPECT_EQ(list->getRow()->getIcons().size(), 2u);
    EXPECT_EQ(list->getAreaNode()->getChildrenCount(), 1u) << "the new row replaces the old one";
    // The list was filled three times but may be registered only once.
    EXPECT_EQ(std::count(UI_List::uilistVector.begin(), UI_List::uilistVector.end(), list), 1);
}

TEST_F(UI_ListTest, AGivenNamesVectorKeepsALongListFromSliding) {
    clothes = names(6);
    UI_List* list = makeList();
    // The vector is empty: passing one at all is enough to stop the slide, though six names are
    // over the limit of four.
    std::vector<std::string> given;
    list->initListContent(listDwarfClothes, false, &given);
    EXPECT_FALSE(list->getIsAutoSlide());
    EXPECT_TRUE(table(list)->isScrollEnabled());
}

TEST_F(UI_ListTest, TheFindTheItemsListShowsEightDifferentItemsOfItsList) {
    UI_List* list = makeList("zhaowupin_ui.csb");
    const std::vector<std::string>& all = ListTables::findItemNames();
    for (int filling = 0; filling < 5; ++filling) {
        list->initListContent(listFindItems, false, nullptr);
        const std::vector<std::string>& shown = list->getChosenNames();
        ASSERT_EQ(shown.size(), 8u);
        // A set drops duplicates, so a size of 8 means that no item was shown twice.
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 8u);
        for (size_t p = 0; p < shown.size(); ++p) {
            EXPECT_NE(std::find(all.begin(), all.end(), shown[p]), all.end()) << shown[p];
            // The names and the cells must run in the same order, because positions are used to go
            // from one to the other.
            EXPECT_EQ(cell(list, static_cast<int>(p))->getIcon()->getName(), shown[p]);
        }
    }
    UI_List* other = makeList();
    other->initListContent(listFindItems, false, nullptr);
    EXPECT_TRUE(other->getChosenNames().empty()) << "only the find-the-items panel knows the names";
}

TEST_F(UI_ListTest, ARemovedEntryLeavesAtOnceAndTheRowClosesUpAfterItsWait) {
    UI_List* list = makeList("zhaowupin_ui.csb");
    // Four known names replace the full list. Their order in the row is not assumed, so the test
    // reads the names back by position.
    list->setFindItemNames({"pingguo_zhaodongxi", "san_zhaodongxi", "biao_zhaodongxi", "baozhen_zhaodongxi"});
    list->initListContent(listFindItems, false, nullptr);
    ASSERT_EQ(list->entryCount(), 4u);
    // Names, cell and target are read before the removal, because every position after the removed
    // one shifts by one.
    const std::string gone = list->entryName(1);
    const std::string moved = list->entryName(2);
    GameListIconMediator* movedCell = cell(list, 2);
    const engine::Vec2 gap = list->entryTarget(1);
    // Four letters are enough here, as the names begin with ping, san_, biao and baoz.
    EXPECT_EQ(list->findEntry(moved.substr(0, 4)), 2) << "found by a part of its name";

    ASSERT_TRUE(list->removeEntry(1));
    EXPECT_EQ(list->entryCount(), 3u);
    EXPECT_EQ(list->findEntry(gone), -1);
    EXPECT_EQ(list->entryName(1), moved);
    EXPECT_EQ(movedCell->getnum(), 1) << "the ones after it move up";
    // The entry must leave the shared icon vector and the sprite list as well, or their positions
    // would no longer match the row.
    EXPECT_EQ(GameData::getInstance()->listIconVector1.size(), 3u);
    EXPECT_EQ(list->getIconSprites().size(), 3u);
    EXPECT_FALSE(table(list)->isTouchEnabled()) << "no touches until the row closes up";
    // The numbers have moved up but the cells have not: entry 1 is still drawn at its old place,
    // to the right of or otherwise away from the gap.
    EXPECT_NE(list->entryTarget(1), gap) << "the gap shows for now";

    // The extra 0.05 s puts the check just after the row's reload and not on its very moment.
    wait(UI_List::kReloadDelay + 0.05f);
    EXPECT_TRUE(table(list)->isTouchEnabled());
    EXPECT_EQ(list->entryTarget(1), gap) << "the next one takes the gap";
    // A tap on the closed gap must report the new number 1, not the 2 this entry had before.
    tap(list->entryTarget(1));
    ASSERT_FALSE(owner->calls.empty());
    EXPECT_EQ(owner->calls.back(), "click 1");

    // Three entries are left, at 0 to 2, so 3 is the first position that must be refused.
    EXPECT_FALSE(list->removeEntry(3)) << "past the end";
    EXPECT_EQ(list->entryCount(), 3u);
    for (int left = 2; left >= 0; --left) {
        // Always removes the first entry. The counts go 2, 1, 0 without waiting in between, so
        // removals must also work while an earlier reload is still due.
        ASSERT_TRUE(list->removeEntry(0));
        EXPECT_EQ(list->entryCount(), static_cast<size_t>(left));
    }
    wait(UI_List::kReloadDelay + 0.05f);
    EXPECT_EQ(table(list)->getCellsInView().size(), 0u);
    EXPECT_TRUE(GameData::getInstance()->listIconVector1.empty());
}

TEST_F(UI_ListTest, EachFillingOfTheDwarfsListUsesUpTheNamesItShows) {
    clothes = names(5);
    // A copy is needed because the filling empties the clothes vector.
    const std::vector<std::string> first = clothes;
    UI_List* list = makeList();
    list->initListContent(listDwarfClothes, false, nullptr);
    EXPECT_TRUE(clothes.empty());
    std::vector<std::string> shown = list->getChosenNames();
    // The order of the shown names is left open, so both sides are compared as multisets, which
    // still notice a name lost or shown twice.
    EXPECT_EQ(std::multiset<std::string>(shown.begin(), shown.end()),
              std::multiset<std::string>(first.begin(), first.end()));
    auto* hanger = dynamic_cast<engine::Sprite*>(cell(list, 0)->getChildByTag(ListIconMediator::kTagBackImage));
    ASSERT_NE(hanger, nullptr);
    EXPECT_EQ(hanger->getImageName(), "yijia_airen.png");
    EXPECT_EQ(hanger->getPosition(), engine::Vec2(5, 64));

    // New names make sure that the second filling shows these and not what remained from the
    // first.
    clothes = {"pant9_airen.png", "shoes9_airen.png"};
    list->initListContent(listDwarfClothes, false, nullptr);
    EXPECT_TRUE(clothes.empty());
    EXPECT_EQ(list->getRow()->getIcons().size(), 2u);
    EXPECT_EQ(std::set<std::string>(list->getChosenNames().begin(), list->getChosenNames().end()),
              (std::set<std::string>{"pant9_airen.png", "shoes9_airen.png"}));
}

TEST_F(UI_ListTest, ClothesPiecesSitByTheirKind) {
    clothes = {"coat1_airen.png", "pant1_airen.png", "shoes1_airen.png"};
    UI_List* list = makeList();
    list->initListContent(listDwarfClothes, false, nullptr);
    for (const auto& icon : list->getRow()->getIcons()) {
        const std::string& name = icon->getIcon()->getName();
        const engine::Vec2 at = icon->getIcon()->getPosition();
        // The row's order is not assumed, so each piece is recognised by the start of its name.
        // The expected user value goes with the kind: 0 for coat, 1 for pant, 2 for shoes.
        if (name.find("coat") == 0) {
            EXPECT_EQ(at, engine::Vec2(0, 0));
            EXPECT_EQ(icon->getUserDataFloat(), 0);
        } else if (name.find("pant") == 0) {
            EXPECT_EQ(at, engine::Vec2(5, 5));
            EXPECT_EQ(icon->getUserDataFloat(), 1);
        } else {
            EXPECT_EQ(at, engine::Vec2(5, 20));
            EXPECT_EQ(icon->getUserDataFloat(), 2);
        }
        const engine::Size cellSize = list->getRow()->getIconSize(icon->getnum());
        // The cell takes the full height of the area, 190, while its width is at least 100 however
        // narrow the piece is.
        EXPECT_EQ(cellSize.height, 190);
        EXPECT_GE(cellSize.width, 100);
    }
}

TEST_F(UI_ListTest, TapsInADragOutRowReachTheActivityEveryTime) {
    clothes = names(3);
    UI_List* list = makeList();
    list->initListContent(listDwarfClothes, false, nullptr);
    wait(0.3);
    // Repeated taps matter: a press that left listTouchingNode set or the icon not released could
    // block the next one.
    for (int round = 0; round < 3; ++round) {
        const int p = round % 3;
        const engine::Vec2 at = iconCentre(list, p);
        down(at);
        // The release comes one frame after the press and at the same point, well below the 0.2 s
        // that would turn it into a drag.
        up(at);
        EXPECT_EQ(GameOther::listTouchingNode, nullptr) << "round " << round;
        EXPECT_EQ(cell(list, p)->getIcon()->getUserDataInt(), GameListIconMediator::kReleased);
        wait(1.1);  // the flash is over
    }
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"click 0", "click 1", "click 2"}));
}

TEST_F(UI_ListTest, ADropNoActivityTakesFliesBackAndThePieceShowsAgain) {
    clothes = names(3);
    UI_List* list = makeList();
    list->initListContent(listDwarfClothes, false, nullptr);
    wait(0.3);
    engine::Sprite* piece = cell(list, 1)->getIcon();
    const engine::Vec2 at = iconCentre(list, 1);
    down(at);
    wait(0.25);  // a still press of 0.2 s starts the drag
    ASSERT_NE(list->getDropIcon(), nullptr);
    // The dragged icon carries the row position of its piece, which is the index that listEnded
    // reports later.
    EXPECT_EQ(list->getDropIcon()->getUserDataInt(), 1);
    // The piece is hidden, not removed, so the row keeps its place for the way back.
    EXPECT_FALSE(piece->isVisible());
    EXPECT_TRUE(list->getIsListDragging());
    move(engine::Vec2(600, 500));
    move(engine::Vec2(620, 520));
    EXPECT_EQ(owner->moves, 2);
    EXPECT_EQ(list->getDropIcon()->getWorldPosition(), engine::Vec2(620, 520));
    up(engine::Vec2(620, 520));
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"begin", "end 1"}));
    ASSERT_NE(list->getDropIcon(), nullptr);
    EXPECT_NE(list->getDropIcon()->getActionByTag(UI_List::kTagFlyBack), nullptr);
    // The piece stays hidden while the icon is on its way: at about 0.25 s it is still flying, and
    // at about 0.35 s it has landed and the drag icon is gone.
    wait(0.25);
    EXPECT_FALSE(piece->isVisible());
    wait(0.1);
    EXPECT_EQ(list->getDropIcon(), nullptr);
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(GameOther::listTouchingNode, nullptr);

    // The first move of a press also pulls the icon out; a taken drop keeps the piece away.
    owner->calls.clear();
    owner->takeDrop = true;
    // The same piece can be pulled out again, which also shows that the first drag left nothing
    // behind. Here the move of 30 upwards starts the drag with no waiting.
    down(at);
    move(at + engine::Vec2(0, 30));
    ASSERT_NE(list->getDropIcon(), nullptr);
    move(engine::Vec2(600, 500));
    up(engine::Vec2(600, 500));
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"begin", "end 1"}));
    EXPECT_EQ(list->getDropIcon(), nullptr);
    // Longer than the flight back took above, so a piece that was wrongly returned would be
    // visible by now.
    wait(0.5);
    EXPECT_FALSE(piece->isVisible());
}

TEST_F(UI_ListTest, ClearingTheListDropsItsContentAtOnceOrAfterSinking) {
    for (bool animated : {false, true}) {
        clothes = names(2);
        UI_List* list = makeList();
        list->initListContent(listDwarfClothes, false, nullptr);
        engine::Node* area = list->getAreaNode();
        // The return value tells whether there was content to clear; the second call below gets
        // false.
        EXPECT_TRUE(list->clearList(animated));
        EXPECT_EQ(list->getRow(), nullptr);
        if (animated) {
            EXPECT_EQ(area->getParent(), list->getListRoot()) << "it sinks first";
            wait(0.1);
            // The area starts at y 100 and is 79 lower after 0.1 s, so it is caught on its way and
            // not at the end.
            EXPECT_NEAR(area->getPositionY(), 100 - 79, 0.5);
            wait(0.15);
        }
        // Looks the area up by name from the root, because the pointer taken earlier may no longer
        // be valid.
        EXPECT_EQ(GameReaderManager::getNodeFromParent(list->getListRoot(), "quyu_zhuomian1"), nullptr) << animated;
        EXPECT_FALSE(list->clearList(animated)) << "nothing left to clear";
        list->removeFromParent();
    }
}

TEST_F(UI_ListTest, APanelWithoutItsAreaNodeSaysSoAndStaysHarmless) {
    UI_List* list = UI_List::create("null.csb", "center", 0);
    list->setOwner(owner);
    host()->addChild(list);
    frames(1);
    list->initListContent(listHair, false, nullptr);
    EXPECT_TRUE(trace.contains("log UI_List: null.csb has no area node quyu_hair_list"));
    EXPECT_EQ(list->getRow(), nullptr);
    // A list that could not be filled must not be registered, as code going through uilistVector
    // would find it without a row.
    EXPECT_EQ(std::find(UI_List::uilistVector.begin(), UI_List::uilistVector.end(), list), UI_List::uilistVector.end());
    // The refresh and both moves run with no row at all. The waits let their actions finish, so a
    // late callback would fail inside this test.
    list->listRewardIconRefresh();
    list->jiaziMoveOut(nullptr);
    wait(0.3);
    list->jiaziMoveIn();
    wait(0.3);
    EXPECT_TRUE(owner->calls.empty());
}

TEST_F(UI_ListTest, OutsideTheDressUpTheListSlidesInAndOutByItself) {
    clothes = names(2);
    UI_List* list = makeList();
    list->getListRoot()->setPositionX(2000);
    list->initListContent(listDwarfClothes, false, nullptr);
    // The flag says in although the root was just put at x 2000, so it does not come from the
    // position.
    EXPECT_TRUE(list->getIsListIn()) << "a list outside the dress-up starts in";
    list->jiaziMoveOut(nullptr);
    EXPECT_FALSE(list->getIsListIn());
    // The panel is hidden and its content dropped once the move is over, while the flag above
    // changes at once.
    wait(0.25);
    EXPECT_FALSE(list->getListRoot()->isVisible());
    EXPECT_EQ(DropMediator::_curListType, listNone);
    EXPECT_EQ(list->getRow(), nullptr) << "the content goes with the panel";
    EXPECT_EQ(list->getListRoot()->getPositionX(), list->panelOutX());
    list->jiaziMoveIn();
    wait(0.25);
    EXPECT_TRUE(list->getListRoot()->isVisible());
    // The panel returns to its stored home position and not to wherever it stood before it moved
    // out.
    EXPECT_EQ(list->getListRoot()->getPosition(), list->getHomePosition());
}

}  // namespace
