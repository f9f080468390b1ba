/*
 * Loads pictures and turns a group of them into page files with matching atlas text. writePages
 * packs the sizes, draws and saves each page, and records it in WrittenPages; placed then turns
 * those records round, from picture name to page. Failures come back as false with a message
 * naming the file.
 */
#include "tools/atlas/PictureFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/render/PngWriter.h"
#include "tools/atlas/AtlasText.h"
#include "tools/atlas/PageImage.h"

namespace pages {

bool readPicture(const std::string& path, engine::Image& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string reason;
    if (!image.initWithImageData(bytes.data(), bytes.size(), &reason)) {
        error = path + ": not a picture (" + reason + ")";
        return false;
    }
    return true;
}

// The page pointers lead into this object's own vector, so it must outlive the map, and adding
// pages afterwards may leave them dangling.
std::map<std::string, PlacedPicture> WrittenPages::placed() const {
    std::map<std::string, PlacedPicture> places;
    for (const auto& page : pages) {
        for (const Placement& place : page.second.placements) {
            places[place.name] = {page.first, &page.second, place};
        }
    }
    return places;
}

bool writePages(const PictureImages& pictures, const std::string& filePrefix, const std::string& namePrefix,
                WrittenPages& written, std::string& error) {
    std::vector<Picture> list;
    std::map<std::string, const engine::Image*> byName;
    for (const auto& entry : pictures) {
        list.push_back({entry.first, entry.second->getWidth(), entry.second->getHeight()});
        byName[entry.first] = entry.second.get();
    }
    // The map below holds a plain pointer to this image, so it has to live until the last page is
    // drawn.
    engine::Image white;
    white.init(4, 4);
    std::fill(white.data().begin(), white.data().end(), 255);
    list.push_back({WHITE_REGION, white.getWidth(), white.getHeight()});
    byName[WHITE_REGION] = &white;

    std::vector<Page> packed = PagePacker().pack(list);
    for (size_t i = 0; i < packed.size(); ++i) {
        // One page gives "airen.png", two give "airen-1.png" and "airen-2.png". The same ending
        // goes on the file and on the name in the atlas text, so the two agree.
        std::string suffix = packed.size() == 1 ? ".png" : "-" + std::to_string(i + 1) + ".png";
        engine::Image image;
        drawPage(packed[i], byName, PagePacker::PADDING, image);
        if (!engine::writePngFile(image, filePrefix + suffix, &error)) {
            error = filePrefix + suffix + ": " + error;
            return false;
        }
        // Recorded only after the file is written, so on failure the earlier pages stay listed and
        // the failed one doesn't.
        written.atlasText += atlasPageText(namePrefix + suffix, packed[i]);
        written.pages.emplace_back(namePrefix + suffix, packed[i]);
    }
    return true;
}

}  // namespace pages
