/*
 * Turns touch points into queued stamps and draws them later on a timer. A stroke starts with
 * addDrawImage, which sets the pictures, brush and target; the touch methods then only append to
 * pendingRects. Each tick of update takes a batch from the front of the queue, sends each stamp to
 * the brush chosen by drawType and uploads once. When the queue is empty after the touch has
 * ended, the draw and range pictures are dropped, so addDrawImage must run again before another
 * stroke can paint.
 */
#include "paint/DrawImageManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ResetRegistry.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

DrawImageManager* DrawImageManager::_s_instance = nullptr;

namespace {

// The initialiser runs during static initialisation, so the reset hook is registered without an
// explicit call.
const bool kResetRegistered = [] {
    engine::ResetRegistry::add("DrawImageManager", [] { DrawImageManager::forgetInstance(); });
    return true;
}();

const char* const kBatchKey = "DrawImageManager.update";

int32_t truncated(float v) { return static_cast<int32_t>(v); }

}  // namespace

DrawImageManager* DrawImageManager::create() { return engine::createAutoreleased<DrawImageManager>(); }

DrawImageManager* DrawImageManager::getInstance() {
    if (!_s_instance) {
        // Owned by the scene it joins; it forgets itself when that scene lets it go.
        _s_instance = create();
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            scene->addChild(_s_instance, kZOrder);
        }
    }
    return _s_instance;
}

DrawImageManager::~DrawImageManager() {
    // create() can make further instances; destroying one of those must not clear the singleton
    // pointer.
    if (_s_instance == this) {
        _s_instance = nullptr;
    }
}

void DrawImageManager::onEnter() {
    DrawCopyManager::onEnter();
    schedule([this](float dt) { update(dt); }, kBatchInterval, kBatchKey);
}

void DrawImageManager::onExit() {
    unschedule(kBatchKey);
    DrawCopyManager::onExit();
}

void DrawImageManager::addDrawImage(engine::Sprite* sprite, const std::string& initName, const std::string& drawName,
                                    const std::string& rangeName, DRAWTYPE type, int32_t brushRadius, bool automatic,
                                    engine::Sprite* second) {
    targetSprite = sprite;
    secondSprite = second;
    isAuto = automatic;
    // Brush settings are read when a batch is drawn, not when a stamp is queued, so they also
    // apply to stamps still waiting.
    radius = brushRadius;
    drawType = type;
    // Init pictures stay cached between strokes, so the same name continues the earlier painting
    // until clearDrawImage reloads it.
    initImage = getInitImageIcon(initName, nullptr);
    drawImage = getDrawImageIcon(drawName, nullptr);
    rangeImage = getRangeImageIcon(rangeName);
}

void DrawImageManager::onBeganTouch(const engine::Vec2& p) {
    // Cancels a release still due from the previous stroke, which would drop the pictures this one
    // needs.
    touchEnded = false;
    lastPoint = p;
    addPointRect(p);
}

void DrawImageManager::onMovedTouch(const engine::Vec2& p, bool updateLast) {
    addPointRect(p);
    if (isAuto) {
        addLineRects(p);
    }
    // Without the update, the next move draws its line from the same old point again.
    if (updateLast) {
        lastPoint = p;
    }
}

void DrawImageManager::addPointRect(const engine::Vec2& p) {
    if (radius <= 0) {
        return;
    }
    const auto r = static_cast<float>(radius);
    // Casts cut towards zero: p = (10.7, 20.2) with radius 5 gives x 5 to 15, y 15 to 25 and
    // centre (10, 20).
    pendingRects.push_back(DrawRect{truncated(p.x - r), truncated(p.x + r), truncated(p.y - r), truncated(p.y + r),
                                    truncated(p.x), truncated(p.y), true});
}

void DrawImageManager::addLineRect(const engine::Vec2& q, bool vertical) {
    if (radius <= 0) {
        return;
    }
    const bool copying = drawType == DRAWTYPE_COPY || drawType == DRAWTYPE_SMOOTH_COPY;
    const auto b = static_cast<float>(copying ? kCopyLineHalfWidth : 0);
    const auto r = static_cast<float>(radius);
    // The stamp is a bar lying across the stroke: a mostly horizontal move gets a tall, thin one.
    // With radius 20 at a whole-numbered point, a copy brush covers 11 columns by 41 rows.
    const float across = vertical ? b : r, along = vertical ? r : b;
    pendingRects.push_back(DrawRect{truncated(q.x - across), truncated(q.x + across), truncated(q.y - along),
                                    truncated(q.y + along), truncated(q.x), truncated(q.y), false});
}

void DrawImageManager::addLineRects(const engine::Vec2& p) {
    const float dx = p.x - lastPoint.x, dy = p.y - lastPoint.y;
    // A move of no length has no gap to fill: its point stamp is the only one.
    if (dx == 0 && dy == 0) {
        return;
    }
    // Stepping one pixel along the longer axis: the step across it never divides by zero.
    const bool alongX = std::fabs(dx) > std::fabs(dy);
    const float major = alongX ? std::fabs(dx) : std::fabs(dy);
    const float stepX = dx / major, stepY = dy / major;
    // The extra half makes the loop reach the end point: a move of (10, 5) steps by (1, 0.5) for i
    // = 0 to 10, which is 11 stamps including both ends.
    for (int i = 0; i < major + 0.5f; ++i) {
        addLineRect(engine::Vec2(lastPoint.x + stepX * i, lastPoint.y + stepY * i), alongX);
    }
}

void DrawImageManager::update(float /*dt*/) {
    if (!pendingRects.empty()) {
        drawBatch();
    } else if (touchEnded) {
        // Clearing the flag makes the release happen once per stroke, and only after every queued
        // stamp has been drawn.
        touchEnded = false;
        releaseDrawAndRangeImages();
        targetSprite.reset();
    }
}

void DrawImageManager::drawBatch() {
    // 250 queued stamps take three ticks (100, 100, 50), or five with the soft cover brush.
    const size_t limit = drawType == DRAWTYPE_SOFT_COVER ? kSoftCoverBatchStamps : kBatchStamps;
    const size_t count = std::min(limit, pendingRects.size());
    workRects.assign(pendingRects.begin(), pendingRects.begin() + static_cast<std::ptrdiff_t>(count));
    pendingRects.erase(pendingRects.begin(), pendingRects.begin() + static_cast<std::ptrdiff_t>(count));
    // Reset for each batch, so a batch that changes no pixel uploads nothing.
    dirty = false;
    for (const DrawRect& rect : workRects) {
        drawRect(rect);
    }
    workRects.clear();
    addSpriteTexture();
}

void DrawImageManager::drawRect(const DrawRect& rect) {
    switch (drawType) {
        case DRAWTYPE_COPY:
            drawCopy(rect);
            break;
        case DRAWTYPE_SMOOTH_COPY:
            drawSmoothCopy(rect);
            break;
        case DRAWTYPE_SOFT_COVER:
            drawCover(rect);
            break;
        case DRAWTYPE_CLEAR:
            drawClear(rect);
            break;
        // A stamp of an unknown type is still taken off the queue but paints nothing.
        default:
            break;
    }
}
