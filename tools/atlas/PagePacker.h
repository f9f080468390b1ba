// Packs pictures onto atlas pages: tallest first, each at the lowest place on the skyline of those
// before it, with a border of its own for its extruded edge. The same pictures always give the
// same pages.
#pragma once

#include <string>
#include <vector>

namespace pages {

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
};

// Where a picture sits on its page, in page pixels from the top-left corner.
struct Placement {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

class PagePacker {
public:
    static constexpr int MAX_SIDE = 2048;
    static constexpr int PADDING = 2;

    explicit PagePacker(int maxSide = MAX_SIDE, int padding = PADDING) : _maxSide(maxSide), _padding(padding) {}
    // A picture fits a page with its border all round.
    bool fits(const Picture& picture) const;
    // Every picture that fits, on as few pages as it takes and the least area; the order of the
    // input does not matter.
    std::vector<Page> pack(std::vector<Picture> pictures) const;

private:
    std::vector<Page> packSkyline(const std::vector<Picture>& sorted, int pageWidth) const;

    int _maxSide;
    int _padding;
};

}  // namespace pages
