// Rasterises an SVG drawing into a picture with librsvg, scaled to the picture's size; the
// drawing's `currentColor` is the manifest's colour, so one drawing serves several colourings.
#pragma once

#include <string>

#include "tools/pictures/ShapePainter.h"

namespace pictures {

class SvgPainter {
public:
    // False with "FILE:LINE: reason" (or "FILE: reason" when no line is known) when the file cannot
    // be read or parsed, or when it draws nothing at the picture's size.
    static bool paint(Canvas& canvas, const std::string& path, const Colour& colour, std::string& error);

    // The line number in a librsvg message ("... on line 5 column 1 ..."); 0 when it names none.
    static int lineOf(const std::string& message);
};

}  // namespace pictures
