/*
 * Packs rectangles onto pages by tracking a skyline, the top edge of what is already placed. pack
 * drops what can't fit, sorts the rest and runs packSkyline once for each page width it tries,
 * keeping the best result. packSkyline asks lowestPlace for a spot, lets raise lift the skyline
 * over it, and starts a new page when there is none. Cells include the border on both sides;
 * placements don't.
 */
#include "tools/atlas/PagePacker.h"

#include <algorithm>
#include <tuple>

namespace pages {

namespace {

long long areaOf(const std::vector<Page>& pages) {
    long long area = 0;
    for (const Page& page : pages) {
        area += static_cast<long long>(page.width) * page.height;
    }
    return area;
}

}  // namespace

bool PagePacker::fits(const Picture& picture) const {
    return picture.width > 0 && picture.height > 0 && picture.width + 2 * _padding <= _maxSide &&
           picture.height + 2 * _padding <= _maxSide;
}

namespace {

// A skyline: the top edge of what is placed so far, as segments from left to right.
struct Segment {
    // Segments cover the page width from 0 without gaps or overlaps, and top grows downwards, so a
    // smaller top is nearer the page's upper edge.
    int x, width, top;
};

// The lowest place a cell fits on the skyline (leftmost on a tie); false when none within maxSide.
bool lowestPlace(const std::vector<Segment>& skyline, int cellW, int cellH, int pageWidth, int maxSide, size_t& at,
                 int& top) {
    bool found = false;
    for (size_t i = 0; i < skyline.size(); ++i) {
        // Segments run left to right, so once one starts too far right, all later ones do too.
        // This check also keeps the loop below from running past the last segment.
        if (skyline[i].x + cellW > pageWidth) {
            break;
        }
        int y = 0;
        // The cell rests on the deepest segment under it: with tops 30 over x 0-50 and 10 over
        // 50-100, a cell 60 wide at 0 gets y = 30.
        for (size_t j = i, covered = 0; covered < static_cast<size_t>(cellW); ++j) {
            y = std::max(y, skyline[j].top);
            covered = static_cast<size_t>(skyline[j].x + skyline[j].width - skyline[i].x);
        }
        if (y + cellH <= maxSide && (!found || y < top)) {
            found = true;
            at = i;
            top = y;
        }
    }
    return found;
}

// Replaces what the cell covers by one segment and trims the one it ends in. Tops 30 over 0-50 and
// 10 over 50-100, raised to 40 by a cell 60 wide at 0, become 40 over 0-60 and 10 over 60-100.
void raise(std::vector<Segment>& skyline, size_t at, int cellW, int newTop) {
    int left = skyline[at].x, right = left + cellW;
    std::vector<Segment> next(skyline.begin(), skyline.begin() + static_cast<long>(at));
    next.push_back({left, cellW, newTop});
    for (size_t j = at; j < skyline.size(); ++j) {
        int segRight = skyline[j].x + skyline[j].width;
        if (segRight > right) {
            int from = std::max(skyline[j].x, right);
            next.push_back({from, segRight - from, skyline[j].top});
        }
    }
    skyline = std::move(next);
}

}  // namespace

std::vector<Page> PagePacker::packSkyline(const std::vector<Picture>& sorted, int pageWidth) const {
    std::vector<Page> pages(1);
    std::vector<Segment> skyline{{0, pageWidth, 0}};
    for (const Picture& picture : sorted) {
        int cellW = picture.width + 2 * _padding, cellH = picture.height + 2 * _padding;
        size_t at = 0;
        int top = 0;
        if (!lowestPlace(skyline, cellW, cellH, pageWidth, _maxSide, at, top)) {
            pages.emplace_back();
            skyline = {{0, pageWidth, 0}};
            // The result needs no check: pack passes only pictures that fit, and no page width
            // below the widest cell, so an empty page takes any of them.
            lowestPlace(skyline, cellW, cellH, pageWidth, _maxSide, at, top);
        }
        int x = skyline[at].x;
        raise(skyline, at, cellW, top + cellH);
        Page& page = pages.back();
        page.placements.push_back({picture.name, x + _padding, top + _padding, picture.width, picture.height});
        page.width = std::max(page.width, x + cellW);
        page.height = std::max(page.height, top + cellH);
    }
    return pages;
}

std::vector<Page> PagePacker::pack(std::vector<Picture> pictures) const {
    pictures.erase(std::remove_if(pictures.begin(), pictures.end(), [this](const Picture& p) { return !fits(p); }),
                   pictures.end());
    // Without this return, packSkyline would give back one page of zero size.
    if (pictures.empty()) {
        return {};
    }
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        // The swapped sides sort height and width downwards but names upwards. The name settles
        // equal sizes, which keeps the result independent of the input order.
        return std::tie(b.height, b.width, a.name) < std::tie(a.height, a.width, b.name);
    });
    int widest = 0;
    for (const Picture& picture : pictures) {
        widest = std::max(widest, picture.width + 2 * _padding);
    }
    // Every page width from the widest picture to a whole page, in steps of 64: the fewest pages,
    // then the least area, then the narrower page.
    std::vector<Page> best;
    // The cap makes the last step land exactly on the limit, which ends the loop: a widest cell of
    // 1900 with a limit of 2048 tries 1900, 1964, 2028 and 2048.
    for (int pageWidth = widest;; pageWidth = std::min(_maxSide, pageWidth + 64)) {
        std::vector<Page> candidate = packSkyline(pictures, pageWidth);
        if (best.empty() || candidate.size() < best.size() ||
            (candidate.size() == best.size() && areaOf(candidate) < areaOf(best))) {
            best = std::move(candidate);
        }
        if (pageWidth == _maxSide) {
            break;
        }
    }
    return best;
}

}  // namespace pages
