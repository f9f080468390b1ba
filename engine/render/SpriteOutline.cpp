#include "engine/render/SpriteOutline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Below this saving of the rect's area the quad is drawn.
constexpr float kLeastSaving = 0.1f;
// Pixels shaded twice per pixel of inner edge: a line crosses about 1.3 blocks of 4 x 4 per 4 pixels.
constexpr float kShadedPerEdgePixel = 5;
// What setting up one more triangle costs, as pixels shaded.
constexpr float kShadedPerTriangle = 64;

bool texelCounts(const uint8_t* texel, bool premultiplied) {
    if (!premultiplied) {
        return texel[3] != 0;
    }
    uint32_t word = 0;
    std::memcpy(&word, texel, sizeof word);
    return word != 0;
}

// The first and last counted texel of a row between columns begin and end (exclusive); first > last
// when none counts.
struct RowExtent {
    int first = 1;
    int last = 0;
};

RowExtent rowExtent(const uint8_t* row, int begin, int end, bool premultiplied) {
    int first = begin;
    while (first < end && !texelCounts(row + static_cast<size_t>(first) * 4, premultiplied)) {
        ++first;
    }
    if (first == end) {
        return {};
    }
    int last = end - 1;
    while (!texelCounts(row + static_cast<size_t>(last) * 4, premultiplied)) {
        --last;
    }
    return {first, last};
}

// How far the counted texels, each grown by one texel, reach along x, y, x + y and x - y.
struct OctagonBounds {
    static constexpr float kNone = std::numeric_limits<float>::max();
    float minX = kNone, maxX = -kNone, minY = kNone, maxY = -kNone;
    float minSum = kNone, maxSum = -kNone, minDifference = kNone, maxDifference = -kNone;

    void addRow(int y, const RowExtent& extent) {
        float left = static_cast<float>(extent.first - 1), right = static_cast<float>(extent.last + 2);
        float top = static_cast<float>(y - 1), bottom = static_cast<float>(y + 2);
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, top);
        maxY = std::max(maxY, bottom);
        minSum = std::min(minSum, left + top);
        maxSum = std::max(maxSum, right + bottom);
        minDifference = std::min(minDifference, left - bottom);
        maxDifference = std::max(maxDifference, right - top);
    }
    bool empty() const { return minX > maxX; }
};

// Texel rows or columns [begin, end) that sampling inside [from, to] may read, within [0, count).
void sampledRange(float from, float to, int count, int* begin, int* end) {
    *begin = std::max(0, static_cast<int>(std::floor(from)) - 1);
    *end = std::min(count, static_cast<int>(std::ceil(to)) + 1);
}

OctagonBounds boundsOf(const uint8_t* rgba, int wide, int high, const Rect& rect, bool premultiplied) {
    int columnBegin = 0, columnEnd = 0, rowBegin = 0, rowEnd = 0;
    sampledRange(rect.getMinX(), rect.getMaxX(), wide, &columnBegin, &columnEnd);
    sampledRange(rect.getMinY(), rect.getMaxY(), high, &rowBegin, &rowEnd);
    OctagonBounds bounds;
    for (int y = rowBegin; y < rowEnd; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(wide) * 4;
        RowExtent extent = rowExtent(row, columnBegin, columnEnd, premultiplied);
        if (extent.first <= extent.last) {
            bounds.addRow(y, extent);
        }
    }
    return bounds;
}

// The part of a convex polygon where a * x + b * y <= c.
std::vector<Vec2> clipped(const std::vector<Vec2>& polygon, float a, float b, float c) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& p = polygon[i];
        const Vec2& q = polygon[(i + 1) % polygon.size()];
        float dp = a * p.x + b * p.y - c, dq = a * q.x + b * q.y - c;
        if (dp <= 0) {
            out.push_back(p);
        }
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
            float t = dp / (dp - dq);
            out.emplace_back(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t);
        }
    }
    return out;
}

// The rect cut down to the bounds: at most eight corners.
std::vector<Vec2> octagonIn(const Rect& rect, const OctagonBounds& bounds) {
    float left = std::max(rect.getMinX(), bounds.minX), right = std::min(rect.getMaxX(), bounds.maxX);
    float top = std::max(rect.getMinY(), bounds.minY), bottom = std::min(rect.getMaxY(), bounds.maxY);
    if (left >= right || top >= bottom) {
        return {};
    }
    std::vector<Vec2> polygon = {Vec2(left, top), Vec2(right, top), Vec2(right, bottom), Vec2(left, bottom)};
    polygon = clipped(polygon, -1, -1, -bounds.minSum);
    polygon = clipped(polygon, 1, 1, bounds.maxSum);
    polygon = clipped(polygon, -1, 1, -bounds.minDifference);
    polygon = clipped(polygon, 1, -1, bounds.maxDifference);
    return polygon;
}

float distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Cuts every other corner off as an ear, then again on what is left: shorter inner edges than a fan's.
std::vector<uint16_t> triangulated(size_t count) {
    std::vector<uint16_t> corners(count), triangles;
    for (size_t i = 0; i < count; ++i) {
        corners[i] = static_cast<uint16_t>(i);
    }
    while (corners.size() >= 3) {
        std::vector<uint16_t> kept;
        size_t n = corners.size();
        for (size_t i = 0; i < n; i += 2) {
            kept.push_back(corners[i]);
            if (i + 2 <= n && (n > 3 || i == 0)) {
                triangles.insert(triangles.end(), {corners[i], corners[i + 1], corners[(i + 2) % n]});
            }
        }
        corners = n == 3 ? std::vector<uint16_t>() : kept;
    }
    return triangles;
}

// Total length of the triangles' edges that are not the outline's own.
float innerEdgeLength(const std::vector<Vec2>& points, const std::vector<uint16_t>& triangles) {
    float outer = 0, all = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        outer += distance(points[i], points[(i + 1) % points.size()]);
    }
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k) {
            all += distance(points[triangles[t + k]], points[triangles[t + (k + 1) % 3]]);
        }
    }
    return (all - outer) / 2;
}

}  // namespace

bool SpriteOutline::paysAt(float texelArea) const {
    float extraTriangles = static_cast<float>(triangles.size() / 3) - 2;
    float cost = extraInnerEdges * std::sqrt(texelArea) * kShadedPerEdgePixel + extraTriangles * kShadedPerTriangle;
    return !empty() && savedArea * texelArea > cost;
}

float SpriteOutline::area() const {
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2& p = points[i];
        const Vec2& q = points[(i + 1) % points.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

SpriteOutline computeSpriteOutline(const uint8_t* rgba, int wide, int high, const Rect& rect, bool premultiplied) {
    SpriteOutline outline;
    if (!rgba || wide <= 0 || high <= 0 || rect.size.width <= 0 || rect.size.height <= 0) {
        return outline;
    }
    OctagonBounds bounds = boundsOf(rgba, wide, high, rect, premultiplied);
    if (bounds.empty()) {
        return outline;
    }
    outline.points = octagonIn(rect, bounds);
    float rectArea = rect.size.width * rect.size.height;
    if (outline.points.size() < 3 || outline.area() > (1 - kLeastSaving) * rectArea) {
        outline.points.clear();
        return outline;
    }
    outline.triangles = triangulated(outline.points.size());
    outline.savedArea = rectArea - outline.area();
    outline.extraInnerEdges =
        innerEdgeLength(outline.points, outline.triangles) - std::hypot(rect.size.width, rect.size.height);
    return outline;
}

bool transparentTexelsKeepTarget(const BlendFunc& blend, bool premultiplied) {
    bool targetKept = blend.dst == BlendFunc::ONE || blend.dst == BlendFunc::ONE_MINUS_SRC_ALPHA;
    bool sourceNone = premultiplied || blend.src == BlendFunc::ZERO || blend.src == BlendFunc::SRC_ALPHA;
    return targetKept && sourceNone;
}

}  // namespace engine
