// The base of the paint layers: the pictures being painted, their caches by file name, the brush
// settings, the mask test and the upload of the painted picture to its sprite.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageIcon.h"
#include "paint/DrawPixels.h"
#include "paint/DrawRect.h"

class DrawManager : public engine::Node {
public:
    const char* getKindName() const override { return "DrawManager"; }

    virtual engine::Image* getInitImage() const { return initImage.get(); }
    virtual void setInitImage(engine::Image* image) { initImage = image; }
    virtual engine::Image* getDrawImage() const { return drawImage.get(); }
    virtual void setDrawImage(engine::Image* image) { drawImage = image; }
    virtual engine::Image* getRangeImage() const { return rangeImage.get(); }
    virtual void setRangeImage(engine::Image* image) { rangeImage = image; }
    virtual bool getIsAuto() const { return isAuto; }
    virtual void setIsAuto(bool value) { isAuto = value; }
    virtual int32_t getRadius() const { return radius; }
    virtual void setRadius(int32_t value) { radius = value; }
    virtual DRAWTYPE getDrawType() const { return drawType; }
    virtual void setDrawType(DRAWTYPE value) { drawType = value; }

    // The cached picture of this name, else one read from the sprite (when given) or the file.
    engine::Image* getInitImageIcon(const std::string& name, engine::Sprite* sprite);
    engine::Image* getDrawImageIcon(const std::string& name, engine::Sprite* sprite);
    // Null unless the name holds ".png"; otherwise cached or loaded like the others.
    engine::Image* getRangeImageIcon(const std::string& name);
    // Reloads every cached init picture of this name from its file, undoing the painting.
    void clearDrawImage(const std::string& name);
    // Whether the mask lets the pixel (x, y) be painted.
    bool getIsRange(int32_t x, int32_t y) const;
    // Gives the target sprite a texture of the painted picture when a pixel changed.
    void addSpriteTexture();

    bool isDirty() const { return dirty; }
    engine::Sprite* getTargetSprite() const { return targetSprite.get(); }
    engine::Sprite* getSecondSprite() const { return secondSprite.get(); }
    // Textures given to the target sprite so far.
    int getUploadCount() const { return uploadCount; }
    size_t getDrawIconCount() const { return drawIcons.size(); }
    size_t getRangeIconCount() const { return rangeIcons.size(); }
    size_t getInitIconCount() const { return initIcons.size(); }

protected:
    // Whether there is a picture to paint, a picture to paint with and a brush of some size.
    bool canPaint() const;
    // The stamp's pixels on row y that lie in the init picture and, at the same offsets, in the draw
    // picture; the row's byte offset in both goes to rowOffset.
    drawpixels::RowSpan paintableRow(const DrawRect& rect, int32_t y, int64_t& rowOffset) const;
    // Calls brush(init, draw, rowOffset, y, span) for each row of the stamp inside the init picture, with
    // the two pictures' bytes; only when canPaint().
    template <class RowBrush>
    void forEachPaintableRow(const DrawRect& rect, RowBrush&& brush) {
        if (!canPaint()) {
            return;
        }
        uint8_t* init = initImage->data().data();
        const uint8_t* draw = drawImage->data().data();
        const int32_t last = drawpixels::lastRow(rect, initImage->getHeight());
        for (int32_t y = drawpixels::firstRow(rect); y <= last; ++y) {
            int64_t row = 0;
            const drawpixels::RowSpan span = paintableRow(rect, y, row);
            brush(init, draw, row, y, span);
        }
    }
    // Releases the draw and range pictures and forgets them, so no brush reads them again.
    void releaseDrawAndRangeImages();

    std::vector<DrawRect> workRects;
    std::vector<DrawImageIcon> initIcons;
    std::vector<DrawImageIcon> drawIcons;
    std::vector<DrawImageIcon> rangeIcons;
    bool dirty = false;
    engine::RefPtr<engine::Sprite> targetSprite;
    engine::RefPtr<engine::Sprite> secondSprite;
    engine::RefPtr<engine::Image> initImage;
    engine::RefPtr<engine::Image> drawImage;
    engine::RefPtr<engine::Image> rangeImage;
    bool isAuto = false;
    int32_t radius = 0;
    DRAWTYPE drawType = DRAWTYPE_COPY;
    int uploadCount = 0;
};
