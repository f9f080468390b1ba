/*
 * Holds the fixed table of shapes and works out where a shape's pivot lies after each quarter
 * turn. The scene builds its nodes from the table in order and later finds a shape's data by that
 * position.
 */
#include "games/casual/TanGramShapes.h"

namespace tangram {

namespace {

using engine::Vec2;

std::vector<TanGramShape> makeShapes() {
    // Half a cell to the right is the middle of a two-piece shape, so it turns about its centre.
    const Vec2 domino(0.5f, 0);
    // Each row needs as many cells as pictures, in the same order, and the number of rows must
    // equal kShapeCount, which showNextCube uses to index the shapes.
    return {
        {{"weijin3", "weijin4", "weijin1", "weijin2"}, 0, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {720, 230}, {1, 0.5f}},
        {{"xuezi1", "xuezi2", "xuezi3", "xuezi4"}, 1, {{0, 0}, {0, -1}, {0, -2}, {1, -2}}, {775, 350}, {0, -1}},
        {{"yijia1", "yijia2", "yijia3", "yijia4"}, 2, {{0, 0}, {1, 0}, {2, 0}, {1, -1}}, {725, 270}, {1, 0}},
        {{"chuifengji2", "chuifengji3", "chuifengji1"}, 3, {{0, 0}, {1, 0}, {1, 1}}, {760, 260}, {1, 0}},
        {{"yifu1", "yifu2", "yifu3", "yifu4"}, 4, {{0, 0}, {1, 0}, {0, -1}, {1, -1}}, {765, 300}, {0.5f, -0.5f}},
        {{"juanfa1", "juanfa2", "juanfa3"}, 5, {{0, 0}, {1, 0}, {2, 0}}, {720, 250}, {1, 0}},
        {{"san1", "san2", "san3"}, 6, {{0, 0}, {0, -1}, {0, -2}}, {790, 330}, {0, -1}},
        {{"kouhong1", "kouhong2"}, 7, {{0, 0}, {1, 0}}, {760, 250}, domino},
        {{"shuzi1", "shuzi2"}, 7, {{0, 0}, {1, 0}}, {760, 250}, domino},
        {{"yanjing1", "yanjing2"}, 7, {{0, 0}, {1, 0}}, {760, 250}, domino},
        {{"zhentou1", "zhentou2"}, 7, {{0, 0}, {1, 0}}, {760, 250}, domino},
        {{"pingguo"}, 8, {{0, 0}}, {800, 250}, {0, 0}},
        {{"huaibiao"}, 8, {{0, 0}}, {800, 250}, {0, 0}},
        {{"fenbing"}, 8, {{0, 0}}, {800, 250}, {0, 0}},
    };
}

}  // namespace

const std::vector<TanGramShape>& shapes() {
    static const std::vector<TanGramShape> table = makeShapes();
    return table;
}

std::array<Vec2, 4> pivotOffsets(const Vec2& atZero) {
    std::array<Vec2, 4> offsets{atZero, {}, {}, {}};
    for (size_t i = 1; i < offsets.size(); ++i) {
        // A clockwise turn maps (x, y) to (y, -x): (1, 0.5) becomes (0.5, -1), then (-1, -0.5),
        // then (-0.5, 1).
        offsets[i] = Vec2(offsets[i - 1].y, -offsets[i - 1].x);
    }
    return offsets;
}

const char* pictureSuffix() { return "_pintu.png"; }

}  // namespace tangram
