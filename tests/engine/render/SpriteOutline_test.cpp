// Sprite outlines: conservative around every texel that can change the target, at most eight
// corners, none where the quad saves little; which blends let a sprite draw its outline.
#include "engine/render/SpriteOutline.h"

#include "engine/render/SpriteOutlineCache.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Checks the polygon computed around a picture's visible texels against brute-force tests that
// visit the texels it has to hold. Pictures are generated from an alpha function, outlined for a
// rect of the picture, then tested for corner count, convexity, area and coverage. Further tests
// settle which texels count, by alpha alone or by any channel depending on premultiplication, and
// which blends allow the others to be left out. The last test replaces the pixels of a live
// texture and expects the cached outline to follow.
struct Picture {
    int wide;
    int high;
    std::vector<uint8_t> rgba;
};

// Writes alpha into all four channels, which is white in premultiplied form, so a texel counts or
// not alike under both rules of texelCounts.
Picture makePicture(int wide, int high, const std::function<uint8_t(int, int)>& alpha) {
    Picture picture{wide, high, std::vector<uint8_t>(static_cast<size_t>(wide) * high * 4)};
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            uint8_t a = alpha(x, y);
            uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * wide + x) * 4];
            p[0] = p[1] = p[2] = a;
            p[3] = a;
        }
    }
    return picture;
}

// Straight colour is multiplied by alpha when blended, so alpha 0 hides it; premultiplied colour
// is added as it stands, so a texel of (200, 0, 0, 0) still counts.
bool texelCounts(const Picture& picture, int x, int y, bool premultiplied) {
    const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.wide + x) * 4];
    return premultiplied ? (p[0] | p[1] | p[2] | p[3]) != 0 : p[3] != 0;
}

// Inside or on the edge of a convex polygon given in either winding.
bool insideConvex(const std::vector<Vec2>& polygon, const Vec2& point) {
    // A point is inside when it lies on the same side of each edge. The first edge that gives a
    // clear sign sets the side, which is why either winding works. An empty polygon accepts any
    // point, so the tests assert that there is an outline first.
    int sign = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        // A point on an edge gives a cross product near zero. Skipping it counts the edge as
        // inside, which corners clamped to the rect's border need.
        if (std::fabs(cross) < 1e-3f) {
            continue;
        }
        int side = cross > 0 ? 1 : -1;
        if (sign != 0 && side != sign) {
            return false;
        }
        sign = side;
    }
    return true;
}

bool isConvex(const std::vector<Vec2>& polygon) {
    int sign = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        const Vec2& c = polygon[(i + 2) % polygon.size()];
        // The turn from one edge to the next; a convex outline turns the same way throughout.
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        int side = cross > 1e-4f ? 1 : (cross < -1e-4f ? -1 : 0);
        if (side != 0 && sign != 0 && side != sign) {
            return false;
        }
        // A straight corner keeps the last real turn, so a change of direction after it is still
        // noticed.
        sign = side != 0 ? side : sign;
    }
    return true;
}

// Every counted texel that sampling inside the rect can read (the rect and the ring around it),
// grown by one texel and clamped to the rect, lies inside the outline.
::testing::AssertionResult holdsEveryCountedTexel(const Picture& picture, const Rect& rect, bool premultiplied,
                                                  const SpriteOutline& outline) {
    // The ring is needed because bilinear sampling at the rect's edge blends in the neighbouring
    // texel. For Rect(32, 0, 32, 32) the scan starts at column 31, where the left disc of the page
    // case still has alpha 42 at row 16.
    int x0 = std::max(0, static_cast<int>(rect.getMinX()) - 1);
    int x1 = std::min(picture.wide, static_cast<int>(rect.getMaxX()) + 1);
    int y0 = std::max(0, static_cast<int>(rect.getMinY()) - 1);
    int y1 = std::min(picture.high, static_cast<int>(rect.getMaxY()) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!texelCounts(picture, x, y, premultiplied)) {
                continue;
            }
            for (int corner = 0; corner < 4; ++corner) {
                // Texel x spans x to x + 1, so grown by one it spans x - 1 to x + 2. The low bit
                // of corner picks the x side and the next bit the y side. As the outline is
                // convex, four corners inside mean the whole box is inside.
                float cx = static_cast<float>(corner % 2 ? x + 2 : x - 1);
                float cy = static_cast<float>(corner / 2 ? y + 2 : y - 1);
                // Clamping keeps the demand within the rect: texel 31 beside a rect starting at 32
                // grows to 30 to 33, of which 32 to 33 remains.
                Vec2 point(std::clamp(cx, rect.getMinX(), rect.getMaxX()),
                           std::clamp(cy, rect.getMinY(), rect.getMaxY()));
                if (!insideConvex(outline.points, point)) {
                    return ::testing::AssertionFailure() << "texel " << x << "," << y << " corner " << point.x << ","
                                                         << point.y << " is outside the outline";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Alpha falls from 255 to 0 over the outermost 3 texels of the radius. With radius 9, a texel
// centre at distance 7.5 gets 1.5 / 3 of 255, rounded to 128.
uint8_t disc(int x, int y, float cx, float cy, float radius) {
    float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
    float edge = radius - std::sqrt(dx * dx + dy * dy);
    return static_cast<uint8_t>(std::clamp(edge / 3.0f, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A star of five points: the cosine term peaks at steps of 72 degrees, and reach runs from 14 in
// the notches to 30 at the tips. The notches make the shape concave, so a convex outline has to
// bridge them.
uint8_t star(int x, int y) {
    float dx = static_cast<float>(x) + 0.5f - 32, dy = static_cast<float>(y) + 0.5f - 32;
    float angle = std::atan2(dy, dx), distance = std::sqrt(dx * dx + dy * dy);
    float reach = 14 + 16 * std::pow(std::fabs(std::cos(angle * 2.5f)), 3.0f);
    return distance < reach ? 255 : 0;
}

TEST(SpriteOutlineTest, HoldsEveryCountedTexelInAtMostEightCorners) {
    struct Case {
        std::string name;
        Picture picture;
        Rect rect;
        bool premultiplied;
        bool outlined;
    };
    // An opaque picture and an empty one both expect no outline. So does the region in the middle
    // of a page: its corners are about 11.3 from the disc's centre, and the disc is opaque out to
    // 21, so the rect is full.
    const Case cases[] = {
        {"disc", makePicture(64, 64, [](int x, int y) { return disc(x, y, 32, 32, 32); }), Rect(0, 0, 64, 64), true,
         true},
        {"star", makePicture(64, 64, star), Rect(0, 0, 64, 64), true, true},
        {"small disc off centre", makePicture(64, 48, [](int x, int y) { return disc(x, y, 40, 14, 9); }),
         Rect(0, 0, 64, 48), false, true},
        {"opaque square", makePicture(16, 16, [](int, int) { return uint8_t{255}; }), Rect(0, 0, 16, 16), true, false},
        {"empty", makePicture(16, 16, [](int, int) { return uint8_t{0}; }), Rect(0, 0, 16, 16), true, false},
        {"one texel in a corner", makePicture(16, 16, [](int x, int y) { return uint8_t(x == 15 && y == 0 ? 9 : 0); }),
         Rect(0, 0, 16, 16), true, true},
        {"one row", makePicture(32, 32, [](int x, int y) { return uint8_t(y == 20 && x > 3 && x < 28 ? 200 : 0); }),
         Rect(0, 0, 32, 32), true, true},
        // Two regions of a page: the left one's disc touches the right region's edge, which
        // sampling at that edge reads.
        {"page region with a neighbour at its edge",
         makePicture(64, 32, [](int x, int y) { return x < 32 ? disc(x, y, 20, 16, 12) : disc(x, y, 48, 16, 6); }),
         Rect(32, 0, 32, 32), true, true},
        {"region in the middle of a page", makePicture(48, 48, [](int x, int y) { return disc(x, y, 24, 24, 24); }),
         Rect(16, 16, 16, 16), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteOutline outline =
            computeSpriteOutline(c.picture.rgba.data(), c.picture.wide, c.picture.high, c.rect, c.premultiplied);
        // A mismatch ends the whole test, because the checks below need a real outline:
        // insideConvex would accept any point for an empty one.
        ASSERT_EQ(!outline.empty(), c.outlined);
        if (!c.outlined) {
            continue;
        }
        EXPECT_GE(outline.points.size(), 3u);
        EXPECT_LE(outline.points.size(), SpriteOutline::MAX_POINTS);
        EXPECT_TRUE(isConvex(outline.points));
        // Extra corners have to pay for themselves in area: for a 64 x 64 rect the outline must
        // stay below 3686.4 of 4096.
        EXPECT_LT(outline.area(), 0.9f * c.rect.size.width * c.rect.size.height);
        for (const Vec2& point : outline.points) {
            // A corner outside the rect would reach into texels of a neighbouring region on the
            // same page.
            EXPECT_TRUE(c.rect.containsPoint(point)) << point.x << "," << point.y;
        }
        EXPECT_TRUE(holdsEveryCountedTexel(c.picture, c.rect, c.premultiplied, outline));
    }
}

TEST(SpriteOutlineTest, StraightTexelsCountByAlphaPremultipliedByAnyChannel) {
    // Colour without alpha in the top-left corner: a glow in premultiplied colour, nothing in straight.
    Picture picture = makePicture(32, 32, [](int x, int y) { return disc(x, y, 20, 20, 8); });
    // Sets red of texel (0, 0), whose alpha stays 0. The disc around (20, 20) is too far away to
    // bring that corner into its outline by itself.
    picture.rgba[0] = 200;
    SpriteOutline straight = computeSpriteOutline(picture.rgba.data(), 32, 32, Rect(0, 0, 32, 32), false);
    SpriteOutline premultiplied = computeSpriteOutline(picture.rgba.data(), 32, 32, Rect(0, 0, 32, 32), true);
    ASSERT_FALSE(straight.empty());
    ASSERT_FALSE(premultiplied.empty());
    EXPECT_FALSE(insideConvex(straight.points, Vec2(0, 0)));
    EXPECT_TRUE(insideConvex(premultiplied.points, Vec2(0, 0)));
}

TEST(SpriteOutlineTest, OnlyBlendsThatKeepTheTargetUnderTransparentTexelsSkipThem) {
    struct Case {
        BlendFunc blend;
        bool premultiplied;
        bool skips;
    };
    // A transparent texel may be left out when it adds nothing and the target keeps a factor of
    // one. With ONE, ONE and premultiplied zeros the result is 0 + target; with DST_COLOR, ZERO
    // the target is multiplied by 0 and turns black, so the texel must be drawn.
    const Case cases[] = {
        {BlendFunc::ALPHA_PREMULTIPLIED, true, true},
        {BlendFunc::ALPHA_NON_PREMULTIPLIED, false, true},
        {BlendFunc::ADDITIVE, false, true},
        {BlendFunc{BlendFunc::ONE, BlendFunc::ONE}, true, true},
        // Straight colour under alpha 0 still adds with a source factor of one.
        {BlendFunc{BlendFunc::ONE, BlendFunc::ONE}, false, false},
        {BlendFunc::ALPHA_PREMULTIPLIED, false, false},
        // The target's factor is not one where the source is zero.
        {BlendFunc::DISABLE, true, false},
        {BlendFunc{BlendFunc::DST_COLOR, BlendFunc::ZERO}, true, false},
        {BlendFunc{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_COLOR}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(transparentTexelsKeepTarget(c.blend, c.premultiplied), c.skips)
            << std::hex << c.blend.src << " " << c.blend.dst << " premultiplied " << c.premultiplied;
    }
}

TEST(SpriteOutlineCacheTest, FollowsThePixelsWhenTheyChange) {
    Picture picture = makePicture(64, 32, [](int x, int y) { return disc(x, y, 16, 16, 14); });
    RefPtr<Texture2D> page(new Texture2D());
    // RefPtr holds its own reference, so the one from new is given up here and page alone keeps
    // the texture alive.
    page->release();
    page->initWithData(picture.rgba.data(), 64, 32, true);
    SpriteOutlineCache* cache = SpriteOutlineCache::getInstance();
    const Rect region(0, 0, 32, 32);
    // This first lookup gives the cache an outline of the disc, so the later ones can tell a fresh
    // result from a remembered one.
    ASSERT_FALSE(cache->outlineOf(page.get(), region).empty());
    std::vector<uint8_t> opaque(64 * 32 * 4, 255);
    // The texture object and the region stay the same and only the pixels change: a lookup by
    // those two alone would return the disc's outline, while a full region must have none.
    page->initWithData(opaque.data(), 64, 32, true);
    EXPECT_TRUE(cache->outlineOf(page.get(), region).empty());
    std::vector<uint8_t> corner(64 * 32 * 4, 0);
    // Red and alpha of texel (0, 0) only. Grown by one texel and clamped, it spans 0 to 2 both
    // ways, hence the limit of 4 on the area.
    corner[0] = corner[3] = 255;
    page->initWithData(corner.data(), 64, 32, true);
    const SpriteOutline& small = cache->outlineOf(page.get(), region);
    ASSERT_FALSE(small.empty());
    EXPECT_LE(small.area(), 4.0f);
}

}  // namespace
