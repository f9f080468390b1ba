/*
 * Paints text into an image glyph by glyph, then wraps the image in a texture and the texture in a
 * sprite.
 */
#include "host/TextPicture.h"

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "host/PixelFont.h"

namespace host {

namespace {

constexpr int kGlyphRows = 7;
constexpr int kGlyphColumns = 5;
constexpr int kAdvance = kGlyphColumns + 1;

void paintGlyph(engine::Image& image, char c, int left, int scale) {
    const auto& rows = glyphRows(c);
    const engine::Color4B white(255, 255, 255, 255);
    for (int row = 0; row < kGlyphRows; ++row) {
        for (int col = 0; col < kGlyphColumns; ++col) {
            // 0x10 is the leftmost of five columns: column 0 tests 0x10 and column 4 tests 0x01.
            if (!(rows[static_cast<size_t>(row)] & (0x10 >> col))) {
                continue;
            }
            // One font pixel becomes a square of scale by scale: with left 12, scale 2 and column
            // 3 it fills x 18 and 19.
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    image.setPixel(left + col * scale + dx, row * scale + dy, white);
                }
            }
        }
    }
}

}  // namespace

engine::Sprite* createTextSprite(const std::string& text, int scale) {
    int width = textWidthInPixels(text) * scale;
    if (width <= 0 || scale <= 0) {
        return nullptr;
    }
    engine::Image image;
    image.init(width, kGlyphRows * scale);
    for (size_t i = 0; i < text.size(); ++i) {
        // Places go by byte index: at scale 2, index 3 starts at 3 * 6 * 2 = 36.
        paintGlyph(image, text[i], static_cast<int>(i) * kAdvance * scale, scale);
    }
    auto* texture = new engine::Texture2D();
    texture->initWithImage(&image);
    texture->setAliasTexParameters();
    texture->autorelease();
    return engine::Sprite::createWithTexture(texture);
}

}  // namespace host
