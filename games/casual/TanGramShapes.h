// The tangram's fourteen shapes: their pictures, cells, home points and rotation pivots.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Vec2.h"

struct TanGramShape {
    // Picture stems, the first piece's first; each is completed with "_pintu.png".
    std::vector<const char*> pictures;
    int cubeType = 0;
    // The cell each piece covers, relative to the first piece's cell (0, 0); the first is (0, 0).
    std::vector<engine::Vec2> cells;
    engine::Vec2 home;
    // The pivot's offset from the first piece's centre at 0°, in cells.
    engine::Vec2 pivot;
};

namespace tangram {

constexpr int kShapeCount = 14;
constexpr int kColumns = 6;
constexpr int kRows = 6;
constexpr int kCellCount = kColumns * kRows;
// The board's lower left corner and the play area's, in layout-root coordinates.
constexpr float kBoardLeft = 64;
constexpr float kBoardBottom = 105;
constexpr float kPlayAreaLeft = 66;
constexpr float kPlayAreaBottom = 98;

const std::vector<TanGramShape>& shapes();
// The pivot offset of a shape at 0°, 90°, 180° and 270°: each the one before turned clockwise.
std::array<engine::Vec2, 4> pivotOffsets(const engine::Vec2& atZero);
// "weijin3" becomes "weijin3_pintu.png"; the carried look puts "_" in front.
const char* pictureSuffix();

}  // namespace tangram
