// The tangram's board: which cell lies under a piece, the snap test, taking and freeing cells.
#include <algorithm>
#include <cmath>

#include "app/GameScene.h"
#include "app/GameSoundManager.h"
#include "engine/scene/Sprite.h"
#include "games/casual/TanGramScene.h"
#include "games/casual/TanGramShapes.h"
#include "state/CommonAssets.h"

engine::Vec2 TanGramScene::cellCentre(int k) const { return _gridCells[static_cast<size_t>(k)]->getPosition(); }

// Turns a point in root space into a cell number, or -1 off the board. It undoes the layout of
// initGrid: column 2, row 3 gives 2 * kRows + 3. floor matters just left of or below the board,
// where -0.4 must become -1; a plain cast would make it 0, a real cell.
int TanGramScene::cellAt(const engine::Vec2& p) const {
    const engine::Size size = _gridCells.front()->getContentSize();
    const float column = std::floor((p.x - tangram::kBoardLeft) / size.width);
    const float row = std::floor((p.y - tangram::kBoardBottom) / size.height);
    if (column < 0 || row < 0 || column >= tangram::kColumns || row >= tangram::kRows) {
        return -1;
    }
    return static_cast<int>(column) * tangram::kRows + static_cast<int>(row);
}

bool TanGramScene::ownsCell(engine::Sprite* firstPiece, int k) const {
    return firstPiece->getUserDataInt() == k || childOwnsCell(firstPiece, k);
}

// piecesOf puts the first piece at index 0, so the search starts one further on.
bool TanGramScene::childOwnsCell(engine::Sprite* firstPiece, int k) const {
    const std::vector<engine::Sprite*> pieces = piecesOf(firstPiece);
    return std::any_of(pieces.begin() + 1, pieces.end(), [k](engine::Sprite* p) { return p->getUserDataInt() == k; });
}

// Each child piece's cell: free, or held by this same shape.
int TanGramScene::checkChildCube(int, int count) {
    // Works on _dragPiece and appends each fitting child to _childIndex and _childCell in step.
    // The lists are not cleared here but at the end of the touch. A child off the board is not
    // counted, which leaves the total short in trySnap.
    const std::vector<engine::Sprite*> pieces = piecesOf(_dragPiece);
    for (size_t j = 1; j < pieces.size(); ++j) {
        const int k = cellAt(inRoot(pieces[j]));
        if (k < 0) {
            continue;
        }
        if (_gridCells[static_cast<size_t>(k)]->getUserDataInt() == 0 || ownsCell(_dragPiece, k)) {
            _childIndex.push_back(static_cast<int>(j));
            _childCell.push_back(k);
            ++count;
        }
    }
    return count;
}

// The first piece's cell: free, or held by one of the shape's child pieces (never its own old cell).
bool TanGramScene::takesFirstCell(engine::Sprite* firstPiece, int k) const {
    if (k < 0) {
        return false;
    }
    return _gridCells[static_cast<size_t>(k)]->getUserDataInt() == 0 || childOwnsCell(firstPiece, k);
}

// checkChildCube tests each child alone, so two pieces over one cell would both pass. Children on
// 7, 12 and 8 with the first piece on 12 sort to 7, 8, 12, 12, and the equal neighbours refuse the
// drop.
bool TanGramScene::recordedCellsAreDistinct(int firstCell) const {
    std::vector<int> cells(_childCell);
    cells.push_back(firstCell);
    std::sort(cells.begin(), cells.end());
    return std::adjacent_find(cells.begin(), cells.end()) == cells.end();
}

bool TanGramScene::trySnap(engine::Sprite* firstPiece) {
    const int k = cellAt(inRoot(firstPiece));
    if (!takesFirstCell(firstPiece, k)) {
        return false;
    }
    const int children = static_cast<int>(piecesOf(firstPiece).size()) - 1;
    // checkChildCube has to run first, since it fills the list that the distinctness test reads.
    // No cell is marked until all tests have passed.
    if (checkChildCube(0, 0) != children || !recordedCellsAreDistinct(k)) {
        return false;
    }
    snap(firstPiece, k);
    return true;
}

void TanGramScene::snap(engine::Sprite* firstPiece, int k) {
    GameSoundManager::playEffect(kTiedongxiSound);
    engine::Node* pivot = firstPiece->getParent();
    pivot->setLocalZOrder(0);
    // Once placed, the shape must no longer count as on offer, or the next showNextCube would hide
    // it.
    if (_offeredPiece == firstPiece) {
        _offeredPiece = nullptr;
    }
    // All old cells go first, so a shift onto its own cells keeps every new one marked.
    freeCellsOf(firstPiece);
    markCell(firstPiece, k);
    pivot->setPosition(cellCentre(k) + pivotOffset(firstPiece) * _cellSize);
    const std::vector<engine::Sprite*> pieces = piecesOf(firstPiece);
    for (size_t i = 0; i < _childIndex.size(); ++i) {
        markCell(pieces[static_cast<size_t>(_childIndex[i])], _childCell[i]);
    }
    // A shape moved from one place on the board to another is already in outCubeVector and isn't
    // counted again.
    if (!isPlaced(firstPiece)) {
        countNewPlacement(firstPiece);
    }
}

void TanGramScene::countNewPlacement(engine::Sprite* firstPiece) {
    if (++_praiseCount % kPraiseEvery == 0) {
        GameScene::playBiaoYangMp3();
    }
    // The shape is listed before guide() runs, because the third hint starts from the front of
    // this list.
    outCubeVector.emplace_back(firstPiece);
    if (outCubeVector.size() == _shapes.size()) {
        celebrate();
    }
    if (_guideStep == 2) {
        guide();
    }
    showNextCube();
}

// Undoes markCell for the whole shape. Pieces holding -1 have no cell to free.
void TanGramScene::freeCellsOf(engine::Sprite* firstPiece) {
    for (engine::Sprite* piece : piecesOf(firstPiece)) {
        const int k = piece->getUserDataInt();
        if (k >= 0) {
            _gridCells[static_cast<size_t>(k)]->setUserDataInt(0);
        }
        piece->setUserDataInt(-1);
    }
}

// Keeps both records in step: the piece stores its cell number, the cell stores 1 for taken.
void TanGramScene::markCell(engine::Sprite* piece, int k) {
    piece->setUserDataInt(k);
    _gridCells[static_cast<size_t>(k)]->setUserDataInt(1);
}
