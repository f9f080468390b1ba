// One stand-in picture as the manifest describes it.
#pragma once

#include <cstdint>
#include <string>

namespace pictures {

enum class Shape { BOX, ROUND, CIRCLE, STAR, HEART, TRIANGLE, DIAMOND, HEXAGON };

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct PictureEntry {
    std::string name;  // file name, "anniu3.png"
    int width = 0;
    int height = 0;
    Shape shape = Shape::ROUND;
    std::string drawing;  // an SVG file drawn in place of the shape ("castle.svg"); empty for a shape
    Colour colour;        // the shape's colour; a drawing's currentColor
    std::string label;    // words written across the picture; empty for none
    std::string where;    // "MANIFEST:LINE", for messages
};

}  // namespace pictures
