/*
 * Sorts the .atlas files of a source folder into figures made of part pictures, hand-made figures
 * and others, and writes each out under its own file name. readFigureParts and readHandMadeFigures
 * collect what is to be packed; writeFigureAtlases then takes the resulting places, looked up by
 * the names partName gives. A figure whose parts do not share one page gets a page of its own,
 * while a hand-made one in that position, like the other atlases, is copied unchanged. Each parsed
 * atlas is used only until the autorelease pool is cleared at the end of its turn.
 */
#include "tools/atlas/FigurePages.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Atlas.h"
#include "tools/atlas/AtlasText.h"
#include "tools/atlas/PageGroups.h"

namespace fs = std::filesystem;

namespace pages {

namespace {

bool readText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush brings a failed write to light here; left to the destructor, the error would be
    // lost.
    return static_cast<bool>(out.flush());
}

// Directory order is unspecified, so the sorted set makes each run handle the atlases in the same
// order.
std::set<fs::path> atlasesIn(const std::string& folder) {
    std::set<fs::path> atlases;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".atlas") {
            atlases.insert(entry.path());
        }
    }
    return atlases;
}

// A figure as the generator writes it: each page one part covering it, its picture among the
// generated ones.
bool isFigureOfParts(const engine::Atlas& atlas, const std::string& picturesFolder) {
    const auto& pages = atlas.getPages();
    // Equal counts, with the pageIndex test below, pair region i with page i, so no page holds two
    // regions or none.
    if (pages.empty() || atlas.getRegions().size() != pages.size()) {
        return false;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        const engine::AtlasRegion& region = atlas.getRegions()[i];
        if (region.pageIndex != static_cast<int>(i) || region.x != 0 || region.y != 0 || region.isRotated() ||
            region.width != pages[i].width || region.height != pages[i].height ||
            !fs::is_regular_file(fs::path(picturesFolder) / pages[i].name)) {
            return false;
        }
    }
    return true;
}

// The hand-made atlases packed with a group: one straight-alpha, linearly filtered page, a picture
// of the skeletons folder, every region upright, untrimmed and inside it.
bool isHandMadeFigure(const engine::Atlas& atlas, const std::string& stem, const std::string& sourceFolder) {
    const auto& pages = atlas.getPages();
    // atlasPageText states linear filtering, no rotation and zero offsets for whatever it writes,
    // so a figure with other settings would lose them when rewritten.
    if (figureGroupOf(stem).empty() || pages.size() != 1 || atlas.getRegions().empty() || pages[0].premultipliedAlpha ||
        !pages[0].linearFilter || !fs::is_regular_file(fs::path(sourceFolder) / pages[0].name)) {
        return false;
    }
    for (const engine::AtlasRegion& region : atlas.getRegions()) {
        bool untrimmed = region.offsetX == 0 && region.offsetY == 0 && region.originalWidth == region.width &&
                         region.originalHeight == region.height;
        // These bounds keep the pixel copy in readHandMadeFigures within the page size the atlas
        // states. On a page 128 wide, x 100 with width 28 just fits, since 128 is not greater than
        // 128; width 29 is refused.
        if (!untrimmed || region.isRotated() || region.x < 0 || region.y < 0 || region.width <= 0 ||
            region.height <= 0 || region.x + region.width > pages[0].width ||
            region.y + region.height > pages[0].height) {
            return false;
        }
    }
    return true;
}

// The name a region's picture is packed under: a part picture's file, or for a hand-made page
// "PAGE#REGION".
std::string partName(const engine::Atlas& atlas, const engine::AtlasRegion& region, bool handMade) {
    // The page name keeps equal region names on different pages apart: region head on a.png
    // becomes a.png#head. Packing and lookup must both use this name, or the part is not found.
    return handMade ? atlas.getPage(region).name + "#" + region.name : atlas.getPage(region).name;
}

// The figure's regions where its parts were placed, when they all share one page.
bool figureOnPlacedPage(const engine::Atlas& atlas, bool handMade, const std::map<std::string, PlacedPicture>& placed,
                        std::string& text) {
    std::string pageName;
    Page page;
    for (const engine::AtlasRegion& region : atlas.getRegions()) {
        auto it = placed.find(partName(atlas, region, handMade));
        // pageName is still empty at the first region, which therefore sets the page that the
        // others must match.
        if (it == placed.end() || (!pageName.empty() && it->second.pageName != pageName)) {
            return false;
        }
        pageName = it->second.pageName;
        page.width = it->second.page->width;
        page.height = it->second.page->height;
        // The place is copied so that it can carry the region's own name; the written atlas then
        // lists the same regions as the source.
        Placement place = it->second.place;
        place.name = region.name;
        page.placements.push_back(place);
    }
    // text is set only after every region has been found. On false it still holds the source text,
    // which the caller writes out for a hand-made figure.
    text = atlasPageText(pageName, page);
    return true;
}

// Packs the figure's part pictures afresh into the output folder. The STEM-page prefix is the one
// removeOwnPages looks for, so the two must change together.
bool figureOnOwnPage(const engine::Atlas& atlas, const std::string& stem, const std::string& picturesFolder,
                     const fs::path& outFolder, std::string& text) {
    PictureImages parts;
    std::string error;
    for (const engine::AtlasRegion& region : atlas.getRegions()) {
        auto image = std::make_unique<engine::Image>();
        if (!readPicture((fs::path(picturesFolder) / atlas.getPage(region).name).string(), *image, error)) {
            std::fprintf(stderr, "tula_make_pages: %s (a part of %s.atlas)\n", error.c_str(), stem.c_str());
            return false;
        }
        // Keyed by region name, not by partName, because the text from writePages is used without
        // renaming.
        parts[region.name] = std::move(image);
    }
    WrittenPages written;
    if (!writePages(parts, (outFolder / (stem + "-page")).string(), stem + "-page", written, error)) {
        std::fprintf(stderr, "tula_make_pages: %s\n", error.c_str());
        return false;
    }
    text = written.atlasText;
    return true;
}

// Pages of earlier builds, so a figure moved onto its house's page leaves none behind.
void removeOwnPages(const std::set<fs::path>& atlases, const fs::path& outFolder) {
    // Paths are collected first and removed afterwards, so the folder does not change while it is
    // being iterated.
    std::set<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(outFolder)) {
        std::string name = entry.path().filename().string();
        for (const fs::path& atlas : atlases) {
            // rfind with position 0 tests for a prefix: for hero.atlas, hero-page.png and
            // hero-page2.png match, but hero.png does not.
            if (name.rfind(atlas.stem().string() + "-page", 0) == 0 && entry.path().extension() == ".png") {
                stale.insert(entry.path());
            }
        }
    }
    for (const fs::path& path : stale) {
        fs::remove(path);
    }
}

}  // namespace

// Maps each figure's stem to its picture files in page order. Atlases that are not made of parts
// get no entry.
std::map<std::string, std::vector<std::string>> readFigureParts(const std::string& sourceFolder,
                                                                const std::string& picturesFolder) {
    std::map<std::string, std::vector<std::string>> figures;
    for (const fs::path& source : atlasesIn(sourceFolder)) {
        std::string text;
        if (!readText(source, text)) {
            continue;  // reported when the atlases are written
        }
        engine::Atlas* atlas = engine::Atlas::createFromText(text, "");
        if (isFigureOfParts(*atlas, picturesFolder)) {
            for (const engine::AtlasPage& page : atlas->getPages()) {
                figures[source.stem().string()].push_back(page.name);
            }
        }
        engine::AutoreleasePool::getInstance().clear();
    }
    return figures;
}

// Cuts each hand-made page into one image per region, so that the regions can be packed singly. On
// false, parts may already hold the regions of earlier figures.
bool readHandMadeFigures(const std::string& sourceFolder, std::map<std::string, HandMadePart>& parts) {
    for (const fs::path& source : atlasesIn(sourceFolder)) {
        std::string text;
        if (!readText(source, text)) {
            continue;  // reported when the atlases are written
        }
        engine::Atlas* atlas = engine::Atlas::createFromText(text, "");
        bool ok = true;
        if (isHandMadeFigure(*atlas, source.stem().string(), sourceFolder)) {
            engine::Image page;
            std::string error;
            ok = readPicture((fs::path(sourceFolder) / atlas->getPages()[0].name).string(), page, error);
            if (!ok) {
                std::fprintf(stderr, "tula_make_pages: %s (the page of %s)\n", error.c_str(),
                             source.filename().string().c_str());
            }
            for (const engine::AtlasRegion& region : atlas->getRegions()) {
                if (!ok) {
                    break;
                }
                auto image = std::make_unique<engine::Image>();
                image->init(region.width, region.height);
                // Region pixels count from its own corner: for a region at 100,40, pixel 0,0 comes
                // from 100,40 of the page.
                for (int y = 0; y < region.height; ++y)
                    for (int x = 0; x < region.width; ++x)
                        image->setPixel(x, y, page.getPixel(region.x + x, region.y + y));
                parts[partName(*atlas, region, true)] = {figureGroupOf(source.stem().string()), std::move(image)};
            }
        }
        engine::AutoreleasePool::getInstance().clear();
        // The failure is returned only here so that the pool is cleared on that path too.
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Stops at the first failure and leaves the atlases already written in place.
bool writeFigureAtlases(const std::string& sourceFolder, const std::string& picturesFolder,
                        const std::string& outFolder, const std::map<std::string, PlacedPicture>& placed) {
    fs::create_directories(outFolder);
    std::set<fs::path> atlases = atlasesIn(sourceFolder);
    // This has to come before the loop, since figureOnOwnPage writes pages with the very names
    // that are removed here.
    removeOwnPages(atlases, outFolder);
    for (const fs::path& source : atlases) {
        std::string text;
        if (!readText(source, text)) {
            std::fprintf(stderr, "tula_make_pages: %s: cannot be read\n", source.string().c_str());
            return false;
        }
        engine::Atlas* atlas = engine::Atlas::createFromText(text, "");
        bool ok = true;
        bool handMade = isHandMadeFigure(*atlas, source.stem().string(), sourceFolder);
        if (handMade) {
            figureOnPlacedPage(*atlas, true, placed, text);  // else copied as it is
        } else if (isFigureOfParts(*atlas, picturesFolder) && !figureOnPlacedPage(*atlas, false, placed, text)) {
            ok = figureOnOwnPage(*atlas, source.stem().string(), picturesFolder, outFolder, text);
        }
        engine::AutoreleasePool::getInstance().clear();
        if (!ok || !writeText(fs::path(outFolder) / source.filename(), text)) {
            std::fprintf(stderr, "tula_make_pages: %s: cannot be written\n", source.filename().string().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace pages
