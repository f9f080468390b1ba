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

std::vector<Page> PagePacker::packRows(const std::vector<Picture>& sorted, int rowWidth) const {
    std::vector<Page> pages(1);
    int x = 0, rowTop = 0, rowHeight = 0;
    for (const Picture& picture : sorted) {
        int cellW = picture.width + 2 * _padding, cellH = picture.height + 2 * _padding;
        if (x + cellW > rowWidth) {
            rowTop += rowHeight;
            x = rowHeight = 0;
        }
        if (rowTop + cellH > _maxSide) {
            pages.emplace_back();
            x = rowTop = rowHeight = 0;
        }
        Page& page = pages.back();
        page.placements.push_back({picture.name, x + _padding, rowTop + _padding, picture.width, picture.height});
        x += cellW;
        rowHeight = std::max(rowHeight, cellH);
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, rowTop + rowHeight);
    }
    return pages;
}

std::vector<Page> PagePacker::pack(std::vector<Picture> pictures) const {
    pictures.erase(std::remove_if(pictures.begin(), pictures.end(), [this](const Picture& p) { return !fits(p); }),
                   pictures.end());
    if (pictures.empty()) {
        return {};
    }
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return std::tie(b.height, b.width, a.name) < std::tie(a.height, a.width, b.name);
    });
    int widest = 0;
    for (const Picture& picture : pictures) {
        widest = std::max(widest, picture.width + 2 * _padding);
    }
    // Rows of every width from the widest picture to a whole page, in steps of 64: the fewest
    // pages, then the least area, then the narrower rows.
    std::vector<Page> best;
    for (int rowWidth = widest;; rowWidth = std::min(_maxSide, rowWidth + 64)) {
        std::vector<Page> candidate = packRows(pictures, rowWidth);
        if (best.empty() || candidate.size() < best.size() ||
            (candidate.size() == best.size() && areaOf(candidate) < areaOf(best))) {
            best = std::move(candidate);
        }
        if (rowWidth == _maxSide) {
            break;
        }
    }
    return best;
}

}  // namespace pages
