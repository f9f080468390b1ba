/*
 * Keeps the trail's points in a deque, newest at the front, and turns them into a triangle strip.
 * pushEx adds points at the front and rebuilds the strip, while update takes them off the back,
 * one a frame. draw only queues a command; onDraw reads the vertex arrays later, when the renderer
 * runs it. The arrays get their size once, from the point limit, so the path has to be trimmed
 * before the strip is rebuilt.
 */
#include "games/physics/Blade.h"

#include <cmath>

#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "games/physics/BladeStrip.h"

Blade* Blade::createWithMaximumPoint(int limit) {
    auto* blade = new Blade();
    if (blade->init() && blade->initWithMaximumPoint(limit)) {
        blade->autorelease();
        return blade;
    }
    delete blade;
    return nullptr;
}

bool Blade::initWithMaximumPoint(int limit) {
    if (limit < 1) {
        return false;
    }
    pointLimit = limit;
    // A strip of n points writes up to index 2n - 3, so a path within the limit fits: limit 10
    // gives 25 slots, and the highest index used is 17.
    vertices.assign(static_cast<size_t>(2 * limit + 5), engine::Vec2());
    coordinates.assign(static_cast<size_t>(2 * limit + 5), engine::Vec2());
    coordinates[0] = engine::Vec2(0, 0.5f);
    return true;
}

Blade::~Blade() { path.clear(); }

void Blade::setTexture(engine::Texture2D* value) {
    if (texture.get() != value) {
        texture.reset(value);
    }
}

void Blade::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
}

void Blade::trimToLimit() {
    while (static_cast<int>(path.size()) > pointLimit) {
        path.pop_back();
    }
}

void Blade::pushEx(const engine::Vec2& touched) {
    // Holds off the dimming: the next update only raises this flag again, and the one after it
    // takes a point.
    drawnSinceLastPush = false;
    // A fading trail accepts no new points until clear() resets willPop.
    if (willPop) {
        return;
    }
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Vec2 point = scale == 1.0f ? touched : engine::Vec2(touched.x * scale, touched.y * scale);
    if (path.empty()) {
        path.push_front(point);
        return;
    }
    const engine::Vec2 head = path.front();
    const float d = std::hypot(point.x - head.x, point.y - head.y);
    if (d < kPointSpacing) {
        path.push_front(point);
    } else {
        // Rounding up past the quotient keeps every step under the spacing: d = 25 gives k = 3 and
        // steps of about 8.3, d = 10 gives two steps of 5.
        const int k = static_cast<int>(std::floor(d / kPointSpacing)) + 1;
        const engine::Vec2 step((point.x - head.x) / static_cast<float>(k), (point.y - head.y) / static_cast<float>(k));
        for (int i = 1; i <= k; ++i) {
            // The last point is the touch itself, so rounding in the steps cannot shift the head.
            path.push_front(i == k ? point
                                   : engine::Vec2(head.x + step.x * static_cast<float>(i),
                                                  head.y + step.y * static_cast<float>(i)));
        }
    }
    trimToLimit();
    populateVertices();
}

void Blade::popEx(int n) {
    for (int i = 0; i < n && !path.empty(); ++i) {
        path.pop_back();
    }
    // With fewer than three points the strip count is 0, so the old vertices may stay: they are
    // not drawn.
    if (path.size() >= 3) {
        populateVertices();
    }
}

void Blade::clear() {
    path.clear();
    willPop = false;
}

void Blade::populateVertices() {
    const int n = static_cast<int>(path.size());
    if (n < 2) {
        return;
    }
    vertices[0] = path[0];
    coordinates[0] = engine::Vec2(0, 0.5f);
    // The offset to either side shrinks by this much per point. With width 5 and five points dd is
    // 1, so the pairs lie 5, 4 and 3 from the centre line before the strip closes in the tail
    // point.
    const float dd = width / static_cast<float>(n);
    for (int i = 0; i < n - 2; ++i) {
        const float w = width - static_cast<float>(i) * dd;
        engine::Vec2 left;
        engine::Vec2 right;
        bladeSidePoints(path[static_cast<size_t>(i)], path[static_cast<size_t>(i + 1)], w, left, right);
        vertices[static_cast<size_t>(2 * i + 1)] = left;
        coordinates[static_cast<size_t>(2 * i + 1)] = engine::Vec2(0.5f, 1.0f);
        vertices[static_cast<size_t>(2 * i + 2)] = right;
        coordinates[static_cast<size_t>(2 * i + 2)] = engine::Vec2(0.5f, 0.0f);
    }
    // Has to follow the loop, which gave the first pair the middle coordinate 0.5 as well.
    coordinates[1] = engine::Vec2(0.25f, 1.0f);
    coordinates[2] = engine::Vec2(0.25f, 0.0f);
    // The single tail point ends the strip: for five points it has index 7, the last of 8
    // vertices.
    vertices[static_cast<size_t>(2 * n - 3)] = path[static_cast<size_t>(n - 1)];
    coordinates[static_cast<size_t>(2 * n - 3)] = engine::Vec2(0.75f, 0.5f);
}

int Blade::getStripVertexCount() const { return path.size() > 2 ? 2 * (static_cast<int>(path.size()) - 1) : 0; }

void Blade::update(float) {
    if ((willPop && !path.empty()) || (autoDim && drawnSinceLastPush)) {
        popEx(1);
        if (path.size() <= 2) {
            clear();
        }
    }
    if (path.size() > 2) {
        drawnSinceLastPush = true;
    }
}

void Blade::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint8_t) {
    if (getStripVertexCount() == 0 || !texture) {
        return;
    }
    // The reference keeps the blade alive until the queued command has run, even if it leaves the
    // scene first.
    engine::RefPtr<Blade> self(this);
    renderer->addCustomCommand([self](engine::CustomDrawContext& context) { self->onDraw(context); }, transform);
}

void Blade::onDraw(engine::CustomDrawContext& context) {
    // Counted afresh, since the path may have changed after the command was queued.
    const int count = getStripVertexCount();
    if (count == 0 || !texture) {
        return;
    }
    context.drawTextured(texture.get(), engine::BlendFunc::ALPHA_PREMULTIPLIED,
                         engine::CustomDrawContext::Primitive::TRIANGLE_STRIP, vertices.data(), coordinates.data(),
                         static_cast<uint32_t>(count));
}
