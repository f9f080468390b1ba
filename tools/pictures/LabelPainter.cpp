/*
 * Draws a text label in the middle of an RGBA canvas, with a contrasting halo, from glyphs
 * rendered by FreeType. A successful open must come first, because measuring and drawing share the
 * face it loads. Painting tries the label whole and cut into two or three lines, keeps the cut
 * that allows clearly larger text, then draws line by line, blending each glyph pixel into the
 * canvas. The face's pixel size is shared state: measuring sets it and glyph drawing relies on it.
 */
#include "tools/pictures/LabelPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace pictures {

namespace {
constexpr int kSmallestText = 6;
constexpr int kLargestText = 72;  // a label names the picture; it should not be all of it

bool isBreak(char c) { return c == '_' || c == '-' || c == ' ' || c == '.'; }

// Cut positions: after each break character.
std::vector<size_t> breakPoints(const std::string& label) {
    std::vector<size_t> points;
    // Stopping one short means a break at the very end makes no cut, so no line is empty:
    // "a_b.png" gives 2 and 4.
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (isBreak(label[i]))
            points.push_back(i + 1);
    }
    return points;
}

void blend(Canvas& canvas, int x, int y, const Colour& ink, int coverage) {
    // Text may hang over the canvas edge, so clipping happens here. Zero coverage must also leave
    // early, or out could be 0 in the division below.
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || coverage == 0)
        return;
    uint8_t* px = &canvas.rgba[(static_cast<size_t>(y) * canvas.width + x) * 4];
    double a = coverage / 255.0;
    double under = px[3] / 255.0;
    double out = a + under * (1 - a);
    // Colours are stored unmultiplied, so each is weighted by its alpha and divided by the
    // combined alpha.
    auto mix = [&](uint8_t top, uint8_t bottom) {
        return static_cast<uint8_t>((top * a + bottom * under * (1 - a)) / out + 0.5);
    };
    px[0] = mix(ink.r, px[0]);
    px[1] = mix(ink.g, px[1]);
    px[2] = mix(ink.b, px[2]);
    px[3] = static_cast<uint8_t>(out * 255 + 0.5);
}

// Weighted brightness from 0 to 255; pure green gives about 149.7 and so counts as dark.
bool isLight(const Colour& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b > 150; }
}  // namespace

bool LabelPainter::open(const std::string& fontPath, std::string& error) {
    if (FT_Init_FreeType(&_library) != 0) {
        error = "FreeType does not start";
        return false;
    }
    if (FT_New_Face(_library, fontPath.c_str(), 0, &_face) != 0) {
        error = "cannot open the font " + fontPath;
        return false;
    }
    return true;
}

LabelPainter::~LabelPainter() {
    if (_face)
        FT_Done_Face(_face);
    if (_library)
        FT_Done_FreeType(_library);
}

// The uncut label comes first, then each two-line and three-line cut, with break characters kept
// at line ends. Three cut positions give 1 + 3 + 3 = 7 choices.
std::vector<std::vector<std::string>> LabelPainter::lineChoices(const std::string& label) {
    std::vector<std::vector<std::string>> choices{{label}};
    std::vector<size_t> cuts = breakPoints(label);
    for (size_t a = 0; a < cuts.size(); ++a) {
        choices.push_back({label.substr(0, cuts[a]), label.substr(cuts[a])});
        for (size_t b = a + 1; b < cuts.size(); ++b) {
            choices.push_back(
                {label.substr(0, cuts[a]), label.substr(cuts[a], cuts[b] - cuts[a]), label.substr(cuts[b])});
        }
    }
    return choices;
}

int LabelPainter::textWidth(const std::string& text, int pixels) {
    FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixels));
    long width = 0;
    for (unsigned char c : text) {
        // Advances are in 1/64 pixel; the shift drops the fraction just as drawGlyphs does, so the
        // measured width matches the pen's travel.
        if (FT_Load_Char(_face, c, FT_LOAD_DEFAULT) == 0)
            width += _face->glyph->advance.x >> 6;
    }
    return static_cast<int>(width);
}

int LabelPainter::fittingSize(const std::vector<std::string>& lines, int boxWidth, int boxHeight) {
    // A line takes 6/5 of the text size, so two lines in a box 96 high start at 96 * 5 / 12 = 40.
    // The list must not be empty.
    int size = std::min(boxHeight * 5 / (6 * static_cast<int>(lines.size())), kLargestText);
    for (; size >= kSmallestText; size = size * 9 / 10) {
        bool fits = true;
        for (const std::string& line : lines)
            fits = fits && textWidth(line, size) <= boxWidth;
        if (fits)
            return size;
    }
    // Zero tells paint that even the smallest sizes tried did not fit.
    return 0;
}

int LabelPainter::widestLine(const std::vector<std::string>& lines) {
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, textWidth(line, kSmallestText));
    return widest;
}

void LabelPainter::paint(Canvas& canvas, const std::string& label, const Colour& background) {
    int boxWidth = canvas.width * 8 / 10, boxHeight = canvas.height * 8 / 10;
    std::vector<std::string> best{label};
    int bestSize = 0;
    int narrowest = widestLine(best);
    for (const auto& lines : lineChoices(label)) {
        int size = fittingSize(lines, boxWidth, boxHeight);
        // After a size of 20, a later choice must reach 22 to win.
        if (size > bestSize + 1) {  // more lines only when clearly larger
            best = lines;
            bestSize = size;
        }
        // When nothing fits, the smallest text in the narrowest cut.
        if (bestSize == 0 && widestLine(lines) < narrowest) {
            best = lines;
            narrowest = widestLine(lines);
        }
    }
    if (bestSize == 0)
        bestSize = kSmallestText;
    Colour ink = isLight(background) ? Colour{30, 30, 40, 255} : Colour{255, 255, 255, 255};
    Colour halo = isLight(background) ? Colour{255, 255, 255, 255} : Colour{30, 30, 40, 255};
    int lineHeight = bestSize * 6 / 5;
    int top = (canvas.height - lineHeight * static_cast<int>(best.size())) / 2;
    for (size_t i = 0; i < best.size(); ++i) {
        // The baseline sits one text size below the line's top, leaving the remaining fifth for
        // descenders.
        int baseline = top + lineHeight * static_cast<int>(i) + bestSize;
        drawLine(canvas, best[i], bestSize, baseline, ink, halo);
    }
}

void LabelPainter::drawLine(Canvas& canvas, const std::string& text, int pixels, int baseline, const Colour& ink,
                            const Colour& halo) {
    // This measurement also sets the face to the size drawGlyphs needs, so it must come before
    // drawing.
    int left = (canvas.width - textWidth(text, pixels)) / 2;
    // The spread is also the loop step, so it must be at least 1 or the loops would never end.
    // Text of 24 pixels gets eight halo copies, 2 pixels out.
    int spread = std::max(1, pixels / 12);
    for (int dy = -spread; dy <= spread; dy += spread) {
        for (int dx = -spread; dx <= spread; dx += spread) {
            if (dx != 0 || dy != 0)
                drawGlyphs(canvas, text, left, baseline, halo, dx, dy);
        }
    }
    // The ink goes on last, to cover the halo where they overlap.
    drawGlyphs(canvas, text, left, baseline, ink, 0, 0);
}

void LabelPainter::drawGlyphs(Canvas& canvas, const std::string& text, int left, int baseline, const Colour& ink,
                              int dx, int dy) {
    int pen = left;
    for (unsigned char c : text) {
        if (FT_Load_Char(_face, c, FT_LOAD_RENDER) != 0)
            continue;
        FT_GlyphSlot glyph = _face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                int x = pen + glyph->bitmap_left + static_cast<int>(col) + dx;
                // bitmap_top counts upwards from the baseline while canvas rows count downwards,
                // hence the subtraction.
                int y = baseline - glyph->bitmap_top + static_cast<int>(row) + dy;
                blend(canvas, x, y, ink, bitmap.buffer[row * bitmap.pitch + col]);
            }
        }
        pen += static_cast<int>(glyph->advance.x >> 6);
    }
}

}  // namespace pictures
