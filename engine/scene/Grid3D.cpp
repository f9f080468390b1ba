#include "engine/scene/Grid3D.h"

#include <algorithm>

namespace engine {

Grid3D* Grid3D::create(const Size& cells, const Rect& rect) { return createAutoreleased<Grid3D>(cells, rect); }

bool Grid3D::init(const Size& cells, const Rect& rect) {
    // Indices are 16-bit: at most 255 x 255 cells.
    _columns = std::clamp(static_cast<int>(cells.width), 1, 255);
    _rows = std::clamp(static_cast<int>(cells.height), 1, 255);
    _rect = rect;
    float width = rect.size.width, height = rect.size.height;
    for (int row = 0; row <= _rows; ++row) {
        for (int column = 0; column <= _columns; ++column) {
            float u = static_cast<float>(column) / static_cast<float>(_columns);
            float v = static_cast<float>(row) / static_cast<float>(_rows);
            _original.push_back({rect.origin.x + u * width, rect.origin.y + v * height, 0});
            _texCoords.push_back(u);
            _texCoords.push_back(1.0f - v);
        }
    }
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            auto corner = [this](int c, int r) { return static_cast<uint16_t>(index(c, r)); };
            uint16_t bl = corner(column, row), br = corner(column + 1, row);
            uint16_t tl = corner(column, row + 1), tr = corner(column + 1, row + 1);
            _indices.insert(_indices.end(), {bl, br, tr, bl, tr, tl});
        }
    }
    _vertices = _original;
    return true;
}

}  // namespace engine
