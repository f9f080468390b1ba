// A demonstration of the paint layers: four strokes across a picture of the asset pack, one per
// brush (copy, smooth copy, soft cover, clear), painted with a rainbow and written as a PNG snapshot.
// Usage: tula_paint_demo OUT.png [ASSETS_DIR]
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameSnapshot.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/SharedOffscreenRenderer.h"
#include "engine/scene/Scene.h"
#include "paint/DrawImageManager.h"

namespace {

const char* const kPicture = "Default.png";
constexpr int kRadius = 26;

// A picture of one colour.
bool writePlainPicture(const std::string& path, int width, int height, const engine::Color4B& color) {
    engine::Image image;
    image.init(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, color);
        }
    }
    return image.saveToFile(path);
}

// A rainbow across the picture's width, fully opaque.
bool writeBrushPicture(const std::string& path, int width, int height) {
    engine::Image image;
    image.init(width, height);
    for (int x = 0; x < width; ++x) {
        const float phase = 6.2832f * static_cast<float>(x) / static_cast<float>(width);
        const engine::Color4B color(static_cast<uint8_t>(127 + 127 * std::sin(phase)),
                                    static_cast<uint8_t>(127 + 127 * std::sin(phase + 2.094f)),
                                    static_cast<uint8_t>(127 + 127 * std::sin(phase + 4.189f)), 255);
        for (int y = 0; y < height; ++y) {
            image.setPixel(x, y, color);
        }
    }
    return image.saveToFile(path);
}

// Runs frames until the stroke is drawn and the layer has let go of its brush.
void finishStroke(engine::Director* director, DrawImageManager* manager) {
    while (!manager->getPendingRects().empty() || manager->getTargetSprite()) {
        director->mainLoop();
    }
}

// A wavy stroke from left to right at the height y, in the picture's pixels.
void paintStroke(engine::Director* director, DrawImageManager* manager, float y) {
    manager->onBeganTouch(engine::Vec2(60, y));
    for (float x = 60; x <= 964; x += 12) {
        manager->onMovedTouch(engine::Vec2(x, y + 40 * std::sin(x / 80)), true);
        director->mainLoop();
    }
    manager->onEndTouch();
    finishStroke(director, manager);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [ASSETS_DIR]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    engine::FileUtils::getInstance().setAssetRoot(argc > 2 ? argv[2] : TULA_DEMO_ASSETS);
    std::string error;
    engine::GLRenderer* renderer = engine::sharedOffscreenRenderer(&error);
    if (!renderer) {
        std::fprintf(stderr, "paint_demo: no off-screen drawing: %s\n", error.c_str());
        return 1;
    }
    engine::Director* director = engine::Director::getInstance();
    director->setWinSize(engine::Size(1024, 768));
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop();

    engine::Sprite* sprite = engine::Sprite::create(kPicture);
    sprite->setPosition(512, 384);
    scene->addChild(sprite);
    const std::string brush = out + ".brush.png";
    if (!writeBrushPicture(brush, 1024, 768)) {
        std::fprintf(stderr, "paint_demo: cannot write %s\n", brush.c_str());
        return 1;
    }
    // The smooth copy only raises alpha, so it paints on a clear sheet laid over the picture.
    const std::string sheet = out + ".sheet.png";
    if (!writePlainPicture(sheet, 1024, 768, engine::Color4B(0, 0, 0, 0))) {
        std::fprintf(stderr, "paint_demo: cannot write %s\n", sheet.c_str());
        return 1;
    }
    engine::Sprite* sheetSprite = engine::Sprite::create(sheet);
    sheetSprite->setPosition(512, 384);
    scene->addChild(sheetSprite);
    DrawImageManager* manager = DrawImageManager::getInstance();
    const DRAWTYPE brushes[] = {DRAWTYPE_COPY, DRAWTYPE_SMOOTH_COPY, DRAWTYPE_SOFT_COVER, DRAWTYPE_CLEAR};
    for (int i = 0; i < 4; ++i) {
        const bool onSheet = brushes[i] == DRAWTYPE_SMOOTH_COPY;
        manager->addDrawImage(onSheet ? sheetSprite : sprite, onSheet ? sheet : kPicture, brush, "", brushes[i],
                              kRadius, true, nullptr);
        paintStroke(director, manager, 660 - 170 * static_cast<float>(i));
    }
    if (!engine::writeSnapshot(*renderer, scene, out, &error)) {
        std::fprintf(stderr, "paint_demo: %s\n", error.c_str());
        return 1;
    }
    std::printf("paint_demo: wrote %s\n", out.c_str());
    director->reset();
    return 0;
}
