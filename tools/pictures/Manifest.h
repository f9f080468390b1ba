// Reads picture manifests: one picture a line, "NAME WxH SHAPE|DRAWING.svg COLOUR [LABEL...]"; a
// line starting with '#' is a comment.
#pragma once

#include <string>
#include <vector>

#include "tools/pictures/PictureEntry.h"

namespace pictures {

class Manifest {
public:
    // Adds the pictures of one manifest's text; false with "WHERE:LINE: reason" on the first bad line
    // or on a name given twice (in any manifest read so far).
    bool read(const std::string& text, const std::string& where, std::string& error);
    const std::vector<PictureEntry>& pictures() const { return _pictures; }

    // The parts of a line, apart so they can be tested.
    static bool parseSize(const std::string& word, int& width, int& height);
    static bool parseShape(const std::string& word, Shape& shape);
    // A plain file name ending in ".svg".
    static bool isDrawing(const std::string& word);
    // "#rrggbb", "#rrggbbaa" or a colour name ("red", "sky", ...).
    static bool parseColour(const std::string& word, Colour& colour);

private:
    bool readLine(const std::string& line, const std::string& where, std::string& error);
    std::vector<PictureEntry> _pictures;
};

}  // namespace pictures
