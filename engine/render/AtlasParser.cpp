/*
 * Reads atlas text line by line with two flags as its state, _pageOpen and _regionOpen. A line
 * without a colon is a name: it starts a page when none is open and a region otherwise. A line
 * with a colon sets a value on the newest region, or on the page while it has no region yet. A
 * blank line closes both. Regions get their defaults when they are closed, and texture coordinates
 * are worked out last, when the page sizes have been read.
 */
#include "engine/render/AtlasParser.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/skeleton/SkeletonFiles.h"

namespace engine {

namespace {

// Also drops the carriage return that Windows line ends leave after getline.
std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n\f\v");
    if (begin == std::string::npos) {
        return "";
    }
    size_t end = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(begin, end - begin + 1);
}

// " 10, 20" gives "10" and "20". Text with nothing after the colon gives an empty list, which the
// value readers have to allow for.
std::vector<std::string> splitValues(const std::string& text) {
    std::vector<std::string> values;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        values.push_back(trim(item));
    }
    return values;
}

// Integers outside a sane picture range are clamped, so later arithmetic cannot overflow.
int toInt(const std::vector<std::string>& values, size_t index, int fallback) {
    if (index >= values.size()) {
        return fallback;
    }
    const char* text = values[index].c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    // No digits at all means the fallback. Text after the digits is ignored, so "12px" is 12.
    if (end == text) {
        return fallback;
    }
    // The limit is 1048576, so a position plus a size stays far inside an int. A number too long
    // for strtol comes back as the largest or smallest long and is clamped as well.
    constexpr long kLimit = 1 << 20;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

bool isTrue(const std::string& text) { return text == "true"; }

}  // namespace

void AtlasParser::parse(const std::string& text) {
    std::stringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        readLine(trim(line));
    }
    // The last region may have no blank line or next name after it to close it.
    finishRegion();
    computeUVs(_atlas);
}

void AtlasParser::readLine(const std::string& line) {
    if (line.empty()) {
        finishRegion();
        _pageOpen = false;
        return;
    }
    size_t colon = line.find(':');
    if (colon == std::string::npos) {
        if (_pageOpen) {
            startRegion(line);
        } else {
            startPage(line);
        }
        return;
    }
    if (!_pageOpen) {
        return;  // a value with nothing named before it
    }
    std::string key = trim(line.substr(0, colon));
    std::vector<std::string> values = splitValues(line.substr(colon + 1));
    // Once a page has a region, values no longer reach the page itself, so page settings must come
    // before its first region name.
    if (_regionOpen) {
        readRegionValue(key, values);
    } else {
        readPageValue(key, values);
    }
}

void AtlasParser::startPage(const std::string& name) {
    AtlasPage page;
    page.name = name;
    page.path = SkeletonFiles::siblingPath(_directory, name);
    _atlas._pages.push_back(page);
    _pageOpen = true;
    _regionOpen = false;
}

void AtlasParser::startRegion(const std::string& name) {
    // Must run before the push below, because finishRegion() works on the last region in the list.
    finishRegion();
    AtlasRegion region;
    region.name = name;
    // readLine() calls this only with a page open, so the list is not empty and the index is at
    // least 0.
    region.pageIndex = static_cast<int>(_atlas._pages.size()) - 1;
    _atlas._regions.push_back(region);
    _regionOpen = true;
    _hasOriginal = false;
    _hasOffsets = false;
}

void AtlasParser::readPageValue(const std::string& key, const std::vector<std::string>& values) {
    AtlasPage& page = _atlas._pages.back();
    if (key == "size") {
        page.width = std::max(0, toInt(values, 0, 0));
        page.height = std::max(0, toInt(values, 1, 0));
    } else if (key == "filter") {
        // Only the first of the filter names counts, and any name containing "Linear" will do,
        // such as "MipMapLinearNearest".
        page.linearFilter = !values.empty() && values[0].find("Linear") != std::string::npos;
    } else if (key == "repeat") {
        std::string value = values.empty() ? "" : values[0];
        page.repeatX = value == "x" || value == "xy";
        page.repeatY = value == "y" || value == "xy";
    } else if (key == "pma") {
        page.premultipliedAlpha = !values.empty() && isTrue(values[0]);
    }
}

// Accepts two spellings: "bounds" stands for "xy" and "size" together, and "offsets" for "offset"
// and "orig". Negative sizes become 0, while positions and offsets may be negative.
void AtlasParser::readRegionValue(const std::string& key, const std::vector<std::string>& values) {
    AtlasRegion& region = _atlas._regions.back();
    if (key == "bounds") {
        region.x = toInt(values, 0, 0);
        region.y = toInt(values, 1, 0);
        region.width = std::max(0, toInt(values, 2, 0));
        region.height = std::max(0, toInt(values, 3, 0));
    } else if (key == "xy") {
        region.x = toInt(values, 0, 0);
        region.y = toInt(values, 1, 0);
    } else if (key == "size") {
        region.width = std::max(0, toInt(values, 0, 0));
        region.height = std::max(0, toInt(values, 1, 0));
    } else if (key == "offsets") {
        region.offsetX = toInt(values, 0, 0);
        region.offsetY = toInt(values, 1, 0);
        region.originalWidth = std::max(0, toInt(values, 2, 0));
        region.originalHeight = std::max(0, toInt(values, 3, 0));
        _hasOffsets = _hasOriginal = true;
    } else if (key == "offset") {
        region.offsetX = toInt(values, 0, 0);
        region.offsetY = toInt(values, 1, 0);
        _hasOffsets = true;
    } else if (key == "orig") {
        region.originalWidth = std::max(0, toInt(values, 0, 0));
        region.originalHeight = std::max(0, toInt(values, 1, 0));
        _hasOriginal = true;
    } else if (key == "rotate") {
        std::string value = values.empty() ? "" : values[0];
        // "true" means 90 and "false" 0; anything else is read as a number of degrees.
        region.degrees = value == "true" ? 90 : (value == "false" ? 0 : toInt(values, 0, 0));
    } else if (key == "index") {
        region.index = toInt(values, 0, -1);
    }
}

void AtlasParser::finishRegion() {
    if (!_regionOpen) {
        return;
    }
    AtlasRegion& region = _atlas._regions.back();
    // Without an original size the picture counts as unstripped and takes its packed size. This
    // waits until the region closes, as the size may come on any of its lines.
    if (!_hasOriginal) {
        region.originalWidth = region.width;
        region.originalHeight = region.height;
    }
    if (!_hasOffsets) {
        region.offsetX = region.offsetY = 0;
    }
    _regionOpen = false;
}

// Runs again from Atlas::loadTextures(), where a page without a size has taken that of its
// texture. Until then the regions of such a page keep zero coordinates.
void AtlasParser::computeUVs(Atlas& atlas) {
    for (AtlasRegion& region : atlas._regions) {
        const AtlasPage& page = atlas._pages[region.pageIndex];
        if (page.width <= 0 || page.height <= 0) {
            continue;
        }
        // Width and height are those of the upright picture, so a turned one swaps them on the
        // page. A 100 x 40 region turned at (10, 20) on a 200 x 200 page covers 40 x 100, giving u
        // 0.05 to 0.25 and v 0.1 to 0.6.
        int footprintW = region.isRotated() ? region.height : region.width;
        int footprintH = region.isRotated() ? region.width : region.height;
        float pageW = static_cast<float>(page.width), pageH = static_cast<float>(page.height);
        region.u = region.x / pageW;
        region.v = region.y / pageH;
        region.u2 = (region.x + footprintW) / pageW;
        region.v2 = (region.y + footprintH) / pageH;
    }
}

}  // namespace engine
