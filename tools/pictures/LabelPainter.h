// Writes a picture's label across its middle with FreeType: as large as fits, broken into up to
// three lines at '_', '-' or spaces when that makes it larger, with a halo so it reads on any colour.
#pragma once

#include <string>
#include <vector>

#include "tools/pictures/ShapePainter.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace pictures {

class LabelPainter {
public:
    // False (with the reason) when the font cannot be opened.
    bool open(const std::string& fontPath, std::string& error);
    ~LabelPainter();

    void paint(Canvas& canvas, const std::string& label, const Colour& background);

    // The ways to cut a label into 1 to 3 lines, each cut at a break character (kept on the left).
    static std::vector<std::vector<std::string>> lineChoices(const std::string& label);

private:
    int textWidth(const std::string& text, int pixels);
    // The largest pixel size at which every line fits the box; 0 when none does.
    int fittingSize(const std::vector<std::string>& lines, int boxWidth, int boxHeight);
    // The width of the widest line at the smallest text size.
    int widestLine(const std::vector<std::string>& lines);
    void drawLine(Canvas& canvas, const std::string& text, int pixels, int baseline, const Colour& ink,
                  const Colour& halo);
    void drawGlyphs(Canvas& canvas, const std::string& text, int left, int baseline, const Colour& ink, int dx, int dy);

    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

}  // namespace pictures
