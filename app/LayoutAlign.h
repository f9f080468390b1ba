// Where a loaded layout is anchored in the window, after it has been scaled.
#pragma once

#include <string>

enum class LayoutAlign {
    center,       // anchor at the middle, at the window's centre
    bottom,       // anchor at the middle, the design's bottom edge on the window's bottom edge
    bottomLeft,   // origin at the window's bottom-left corner
    bottomRight,  // the design's right edge on the window's right edge, at the bottom
    rightCenter,  // the design's right edge on the window's right edge, centred in height
    leftCenter,   // origin on the window's left edge, centred in height
    keep,         // the position the layout reader gave
};

// The alignment of a layout's written name ("center", "bottom", "bottom_left", "bottom_right",
// "right_center", "left_center"); any other name keeps the reader's position.
LayoutAlign layoutAlignNamed(const std::string& name);
