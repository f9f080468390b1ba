#include "tools/atlas/FigurePages.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Atlas.h"
#include "tools/atlas/PictureFiles.h"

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

// A figure as the generator writes it: more than one page, each page one part covering it, its
// picture among the generated ones.
bool isFigureOfParts(const engine::Atlas& atlas, const std::string& picturesFolder) {
    const auto& pages = atlas.getPages();
    if (pages.size() < 2 || atlas.getRegions().size() != pages.size()) {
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

bool packFigure(const engine::Atlas& atlas, const std::string& stem, const std::string& picturesFolder,
                const fs::path& outFolder) {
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
    std::string text = writePages(parts, (outFolder / (stem + "-page")).string(), stem + "-page", error);
    if (text.empty()) {
        std::fprintf(stderr, "tula_make_pages: %s\n", error.c_str());
        return false;
    }
    return writeText(outFolder / (stem + ".atlas"), text);
}

}  // namespace

bool writeFigurePages(const std::string& sourceFolder, const std::string& picturesFolder,
                      const std::string& outFolder) {
    std::set<fs::path> atlases;
    for (const auto& entry : fs::directory_iterator(sourceFolder)) {
        if (entry.path().extension() == ".atlas") {
            atlases.insert(entry.path());
        }
    }
    fs::create_directories(outFolder);
    for (const fs::path& source : atlases) {
        std::string text;
        if (!readText(source, text)) {
            std::fprintf(stderr, "tula_make_pages: %s: cannot be read\n", source.string().c_str());
            return false;
        }
        engine::Atlas* atlas = engine::Atlas::createFromText(text, "");
        bool ok = isFigureOfParts(*atlas, picturesFolder)
                      ? packFigure(*atlas, source.stem().string(), picturesFolder, outFolder)
                      : writeText(fs::path(outFolder) / source.filename(), text);
        engine::AutoreleasePool::getInstance().clear();
        if (!ok) {
            std::fprintf(stderr, "tula_make_pages: %s: cannot be written\n", source.filename().string().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace pages
