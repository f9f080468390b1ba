// The tangram played through real touches: offering, turning, snapping, shifting, throwing out, the full board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HouseActivity.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "games/casual/TanGramScene.h"
#include "games/casual/TanGramShapes.h"
#include "support/AppFixture.h"
#include "support/TraceLines.h"

namespace {

using engine::Vec2;
using Code = engine::EventTouch::EventCode;

// Drives the running tangram with queued touches and compares the scene's shapes, grid cells,
// hints and sound trace with fixed expectations. A test first gets past the rotate hint with
// enterTangram(), brings a shape up with offer() and drags it with carry(). The outcome is read
// back from two places that must agree: the cell number stored in a shape's pieces and the mark
// stored in the grid cells. Cell numbers run up a column first, so cell k lies in column k / 6 and
// row k % 6, and one step to the right adds 6.
const Vec2 kRotateButton(750, 560);
const Vec2 kChangeButton(890, 560);
// Outside the play area, beside the buttons.
const Vec2 kOffTheBoard(950, 700);

// Shape indices of the table.
constexpr int kElbow = 0;
// Unturned, this shape lies across three columns: with its first piece on cell 0 it covers 0, 6
// and 12.
constexpr int kLine = 5;
constexpr int kColumn = 6;

// One placement of a tiling of the board: quarter turns and the first piece's cell.
struct Placement {
    // Quarter turns are made before the drag, because a press of the rotate button turns a shape
    // that is off the board.
    int turns;
    int cell;
};
// Indexed by shape, in the order the scene offers them. Shape 0 is turned once and its first piece
// goes to cell 2, while shape 11 goes unturned to cell 0. Together the fourteen entries fill the
// 36 cells with no overlap, so changing one entry usually means changing its neighbours too.
const Placement kTiling[tangram::kShapeCount] = {{1, 2},  {0, 5},  {0, 8},  {0, 10}, {0, 19}, {0, 15}, {0, 35},
                                                 {0, 22}, {0, 23}, {0, 26}, {1, 31}, {0, 0},  {0, 11}, {0, 12}};

class TanGramTest : public testsupport::AppFixture {
protected:
    // The tangram with its first hint passed: the rotate button pressed four times, so shape 0 is
    // back at 0° and the drag hint runs.
    void enterTangram() {
        // The start hint blocks dragging until the rotate button is pressed, so tests that drag a
        // shape come through here first.
        startAt(houseTangram);
        wait(0.5);
        ASSERT_NE(game(), nullptr);
        // Four quarter turns make 360°, which the scene stores as 0, so cell numbers in the tests
        // hold for the unturned shape.
        for (int i = 0; i < 4; ++i) {
            tap(kRotateButton);
        }
    }
    // Looked up afresh on each call and null once another house runs, which the last test uses to
    // see that the tangram has gone.
    TanGramScene* game() const { return dynamic_cast<TanGramScene*>(HouseActivity::runningMediator()); }
    engine::Sprite* shape(int i) const { return game()->getShapes()[static_cast<size_t>(i)]; }
    engine::Node* root() const { return game()->getReaderUINode(); }
    Vec2 world(const Vec2& inRoot) const { return root()->convertToWorldSpace(inRoot); }
    // The piece's position is relative to the node that holds the whole shape, and that node is
    // what turns and moves. The conversion therefore starts from the parent.
    Vec2 firstPieceAt(int i) const { return shape(i)->getParent()->convertToWorldSpace(shape(i)->getPosition()); }
    Vec2 cellPoint(int k) const { return world(game()->cellCentre(k)); }

    void offer(int i) {
        // Bounded by the number of shapes, so a shape that is already placed, and is thus skipped
        // by the button, ends in the failed check below instead of an endless loop.
        for (int tries = 0; tries < tangram::kShapeCount && game()->getOfferedPiece() != shape(i); ++tries) {
            tap(kChangeButton);
        }
        ASSERT_EQ(game()->getOfferedPiece(), shape(i));
    }
    // Carries a shape by its first piece from where it lies to a point, in a few moves.
    void carry(int i, const Vec2& to) {
        // Taken once before the touch begins, since the shape moves with the finger and later
        // steps would otherwise start from a shifting point.
        const Vec2 from = firstPieceAt(i);
        director->queueTouch(Code::BEGAN, from);
        frames(1);
        for (int step = 1; step <= 4; ++step) {
            // The steps lie at 1/4, 2/4, 3/4 and 4/4 of the way, so the last move already reaches
            // the target before the finger lifts.
            director->queueTouch(Code::MOVED, from + (to - from) * (static_cast<float>(step) / 4));
            frames(1);
        }
        director->queueTouch(Code::ENDED, to);
        frames(1);
    }
    // The first piece comes first, then the others in the scene's own order. A piece that is off
    // the board reports -1.
    std::vector<int> cellsOf(int i) const {
        std::vector<int> cells;
        for (engine::Sprite* piece : TanGramScene::piecesOf(shape(i))) {
            cells.push_back(piece->getUserDataInt());
        }
        return cells;
    }
    bool marked(int k) const { return game()->getGridCells()[static_cast<size_t>(k)]->getUserDataInt() == 1; }
    int markedCount() const {
        int count = 0;
        for (int k = 0; k < tangram::kCellCount; ++k) {
            count += marked(k);
        }
        return count;
    }
    size_t played(const std::string& sound) const { return testsupport::plays(trace.untimed(), sound); }
    int fireworks() const {
        int count = 0;
        for (engine::Node* child : root()->getChildren()) {
            auto* particles = dynamic_cast<engine::ParticleSystem*>(child);
            // A child that is no particle system gives a null cast, and the && then stops before
            // the file name is read.
            count += particles && particles->getFileName().find("firework.plist") != std::string::npos;
        }
        return count;
    }
};

TEST_F(TanGramTest, StartBuildsTheBoardAndOffersTheFirstShapeBehindTheRotateHint) {
    startAt(houseTangram);
    wait(0.5);
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(game()->getGridCells().size(), 36u);
    EXPECT_EQ(game()->cellCentre(0), Vec2(64 + 45, 105 + 45));
    // Cell 7 is column 1, row 1: one cell of 90 further than cell 0 on both axes, which pins the
    // numbering as well as the size.
    EXPECT_EQ(game()->cellCentre(7), Vec2(64 + 90 + 45, 105 + 90 + 45));
    EXPECT_EQ(game()->getShapes().size(), 14u);
    for (int i = 0; i < tangram::kShapeCount; ++i) {
        EXPECT_EQ(shape(i)->isVisible(), i == 0) << i;
        EXPECT_EQ(firstPieceAt(i), world(tangram::shapes()[static_cast<size_t>(i)].home)) << i;
    }
    EXPECT_EQ(game()->getGuideStep(), 1);
    // While the layout's hands show, a shape cannot be taken.
    carry(kElbow, cellPoint(0));
    EXPECT_EQ(cellsOf(kElbow)[0], -1);
    tap(kRotateButton);
    EXPECT_EQ(root()->getChildByName("handClick_1"), nullptr);
    EXPECT_EQ(shape(kElbow)->getParent()->getRotation(), 90);
    EXPECT_EQ(game()->getGuideStep(), 2);
    EXPECT_NE(root()->getChildByTag(TanGramScene::kTagGuideHand), nullptr);
}

// Entering has already made one full circle, so the 0 read first is the wrapped angle and the next
// press must give 90, not 450.
TEST_F(TanGramTest, RotationTurnsClockwiseAndWrapsToZero) {
    enterTangram();
    EXPECT_EQ(shape(kElbow)->getParent()->getRotation(), 0);
    tap(kRotateButton);
    EXPECT_EQ(shape(kElbow)->getParent()->getRotation(), 90);
}

TEST_F(TanGramTest, TheChangeButtonSkipsPlacedShapesAndShowsOneAtATime) {
    enterTangram();
    carry(kElbow, cellPoint(0));
    ASSERT_EQ(cellsOf(kElbow)[0], 0);
    EXPECT_EQ(game()->getOfferedPiece(), shape(1));
    // Placing shape 0 brings up shape 1 without a press. Twelve presses then lead to shape 13, and
    // one more passes over shape 0 back to shape 1.
    for (int i = 2; i < tangram::kShapeCount; ++i) {
        tap(kChangeButton);
        EXPECT_EQ(game()->getOfferedPiece(), shape(i));
        EXPECT_FALSE(shape(i - 1)->isVisible());
    }
    tap(kChangeButton);
    EXPECT_EQ(game()->getOfferedPiece(), shape(1)) << "the placed shape 0 is skipped";
    EXPECT_TRUE(shape(kElbow)->isVisible());
}

TEST_F(TanGramTest, ShiftingALineOneCellRightKeepsAllThreeCellsMarked) {
    enterTangram();
    offer(kLine);
    carry(kLine, cellPoint(0));
    ASSERT_EQ(cellsOf(kLine), (std::vector<int>{0, 6, 12}));
    // Old and new places share cells 6 and 12. The old cells have to be freed before the new ones
    // are marked, or those two would end up unmarked and the count would be 1.
    carry(kLine, cellPoint(6));
    EXPECT_EQ(cellsOf(kLine), (std::vector<int>{6, 12, 18}));
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(6) && marked(12) && marked(18));
    EXPECT_EQ(markedCount(), 3);
    EXPECT_EQ(game()->placedCount(), 1u) << "a move is no new placement";
}

TEST_F(TanGramTest, DropsThatCannotSnapGoBackToWhereTheDragBegan) {
    enterTangram();
    offer(kLine);
    carry(kLine, cellPoint(0));
    offer(kColumn);
    const Vec2 home = shape(kColumn)->getParent()->getPosition();
    struct Case {
        const char* what;
        Vec2 to;
    };
    // The line holds 0, 6 and 12. A column on cell 8 reaches down to 7 and 6, and 6 is taken; on
    // cell 18, the bottom row, its other pieces hang below the board. The board spans x from 64 to
    // 604, so 605 misses it by one unit.
    const Case cases[] = {
        {"a child on a taken cell", cellPoint(8)},
        {"children below the board", cellPoint(18)},
        {"the first piece beside the board, inside the play area", world(Vec2(605, 300))},
    };
    for (const Case& c : cases) {
        carry(kColumn, c.to);
        EXPECT_EQ(shape(kColumn)->getParent()->getPosition(), home) << c.what;
        EXPECT_EQ(cellsOf(kColumn), (std::vector<int>{-1, -1, -1})) << c.what;
        EXPECT_EQ(shape(kColumn)->getParent()->getLocalZOrder(), 0) << c.what;
    }
    EXPECT_EQ(markedCount(), 3);
    // A placed shape dropped back onto its own first cell stays where its drag began.
    const Vec2 placed = shape(kLine)->getParent()->getPosition();
    // Ten units off the centre is still inside cell 0, so the drop changes nothing and the shape
    // returns exactly to its old position.
    carry(kLine, cellPoint(0) + Vec2(10, 10));
    EXPECT_EQ(shape(kLine)->getParent()->getPosition(), placed);
    EXPECT_EQ(cellsOf(kLine), (std::vector<int>{0, 6, 12}));
}

TEST_F(TanGramTest, APieceOnACellBorderTakesTheCellAfterItSoEveryPieceGetsItsOwn) {
    enterTangram();
    offer(kLine);
    // The first piece's centre exactly on the line between columns 0 and 1.
    carry(kLine, cellPoint(0) + Vec2(45, 0));
    // The centre lies at x = 64 + 45 + 45 = 154, and (154 - 64) / 90 is exactly 1, so column 1
    // wins. The other pieces sit on borders too and must round the same way, or two of them would
    // claim one cell.
    const std::vector<int> cells = cellsOf(kLine);
    ASSERT_EQ(cells[0], 6) << "rounded down per axis: the tie goes to the right-hand cell";
    EXPECT_EQ(cells, (std::vector<int>{6, 12, 18}));
    EXPECT_EQ(markedCount(), 3);
}

TEST_F(TanGramTest, ThrowingAPlacedShapeOutFreesItsCellsAndSendsItHome) {
    enterTangram();
    offer(kLine);
    carry(kLine, cellPoint(0));
    // Read after the line was placed, when the next shape is already on offer. Throwing the line
    // out must step this back by one.
    const int offerIndex = game()->getOfferIndex();
    carry(kLine, kOffTheBoard);
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(cellsOf(kLine), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(game()->placedCount(), 0u);
    EXPECT_EQ(firstPieceAt(kLine), world(tangram::shapes()[kLine].home));
    EXPECT_EQ(game()->getOfferIndex(), offerIndex - 1);
    EXPECT_EQ(game()->getLastPiece(), shape(kLine));
    EXPECT_FALSE(shape(kLine + 1)->isVisible()) << "the shape on offer makes way";
    // Only a shape off the board turns: the thrown-out one does now.
    tap(kRotateButton);
    EXPECT_EQ(shape(kLine)->getParent()->getRotation(), 90);
}

TEST_F(TanGramTest, ACarriedShapeShowsItsLitPicturesUntilItIsLetGo) {
    enterTangram();
    const Vec2 from = firstPieceAt(kElbow);
    director->queueTouch(Code::BEGAN, from);
    frames(1);
    for (engine::Sprite* piece : TanGramScene::piecesOf(shape(kElbow))) {
        EXPECT_NE(piece->getTexture()->getName().find("_" + piece->getName() + "_pintu.png"), std::string::npos);
    }
    EXPECT_EQ(shape(kElbow)->getParent()->getLocalZOrder(), 1);
    EXPECT_EQ(root()->getChildByTag(TanGramScene::kTagGuideHand), nullptr) << "the drag hint goes";
    // Let go where it was picked up, so the pictures change back because the finger lifts and not
    // because the shape found a place.
    director->queueTouch(Code::ENDED, from);
    frames(1);
    for (engine::Sprite* piece : TanGramScene::piecesOf(shape(kElbow))) {
        EXPECT_EQ(piece->getTexture()->getName().find("_" + piece->getName()), std::string::npos);
    }
}

TEST_F(TanGramTest, TilingTheBoardPraisesEveryThirdAndEndsWithFireworksAndTheSilhouettes) {
    enterTangram();
    // The cover has faded in.
    wait(2.6);
    for (int i = 0; i < tangram::kShapeCount; ++i) {
        // Placing a shape must bring up the next one by itself, as the change button is not
        // pressed here.
        ASSERT_EQ(game()->getOfferedPiece(), shape(i));
        for (int t = 0; t < kTiling[i].turns; ++t) {
            tap(kRotateButton);
        }
        carry(i, cellPoint(kTiling[i].cell));
        ASSERT_EQ(cellsOf(i)[0], kTiling[i].cell) << "shape " << i;
        if (i == 0) {
            EXPECT_EQ(game()->getGuideStep(), 3);
        }
    }
    EXPECT_EQ(game()->placedCount(), 14u);
    EXPECT_EQ(markedCount(), 36);
    EXPECT_EQ(played("praise3.mp3"), 1u);
    EXPECT_EQ(played("tiedongxi.mp3"), 14u);
    size_t praises = 0;
    // The rest of the line names which praise was played, so only its beginning is compared.
    for (const std::string& line : trace.untimed()) {
        praises += line.rfind("effect play biaoyang", 0) == 0;
    }
    EXPECT_EQ(praises, 4u) << "after placements 3, 6, 9 and 12";
    EXPECT_EQ(root()->getChildByName("pintucover"), nullptr) << "fading out after the second drag";
    EXPECT_EQ(fireworks(), 1);
    wait(2.05);
    EXPECT_EQ(fireworks(), 5);
    // Makes 4.55 s since the last placement. The next house is already chosen by then, but the
    // tangram keeps running until the 5 s are over.
    wait(2.5);
    EXPECT_EQ(GameScene::_houseIndex, houseSilhouette);
    EXPECT_NE(dynamic_cast<TanGramScene*>(HouseActivity::runningMediator()), nullptr) << "not before 5 s";
    wait(3);
    EXPECT_EQ(dynamic_cast<TanGramScene*>(HouseActivity::runningMediator()), nullptr);
}

}  // namespace
