// One placeholder picture as the manifest describes it.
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
    Colour colour;
    std::string label;  // drawn on the picture; the name without ".png" unless the manifest says
};

}  // namespace pictures
