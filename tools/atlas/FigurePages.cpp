#include "tools/atlas/FigurePages.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Atlas.h"
#include "tools/atlas/AtlasText.h"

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
    return static_cast<bool>(out.flush());
}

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

// The figure's regions where its parts were placed, when they all share one page.
bool figureOnPlacedPage(const engine::Atlas& atlas, const std::map<std::string, PlacedPicture>& placed,
                        std::string& text) {
    std::string pageName;
    Page page;
    for (const engine::AtlasRegion& region : atlas.getRegions()) {
        auto it = placed.find(atlas.getPage(region).name);
        if (it == placed.end() || (!pageName.empty() && it->second.pageName != pageName)) {
            return false;
        }
        pageName = it->second.pageName;
        page.width = it->second.page->width;
        page.height = it->second.page->height;
        Placement place = it->second.place;
        place.name = region.name;
        page.placements.push_back(place);
    }
    text = atlasPageText(pageName, page);
    return true;
}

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
    std::set<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(outFolder)) {
        std::string name = entry.path().filename().string();
        for (const fs::path& atlas : atlases) {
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

bool writeFigureAtlases(const std::string& sourceFolder, const std::string& picturesFolder,
                        const std::string& outFolder, const std::map<std::string, PlacedPicture>& placed) {
    fs::create_directories(outFolder);
    std::set<fs::path> atlases = atlasesIn(sourceFolder);
    removeOwnPages(atlases, outFolder);
    for (const fs::path& source : atlases) {
        std::string text;
        if (!readText(source, text)) {
            std::fprintf(stderr, "tula_make_pages: %s: cannot be read\n", source.string().c_str());
            return false;
        }
        engine::Atlas* atlas = engine::Atlas::createFromText(text, "");
        bool ok = true;
        if (isFigureOfParts(*atlas, picturesFolder) && !figureOnPlacedPage(*atlas, placed, text)) {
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
