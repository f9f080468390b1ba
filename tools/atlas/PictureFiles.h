// Reading the pictures to pack and writing the pages, with the file and reason on failure.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tools/atlas/PagePacker.h"

namespace pages {

// The region every page carries: opaque white, so untextured quads can be drawn from the page.
constexpr const char* WHITE_REGION = "white";

// Pictures by name, straight alpha.
using PictureImages = std::map<std::string, std::unique_ptr<engine::Image>>;

// Reads a PNG; false with "FILE: reason" in error.
bool readPicture(const std::string& path, engine::Image& image, std::string& error);
// A picture's place on a written page.
struct PlacedPicture {
    std::string pageName;
    const Page* page = nullptr;
    Placement place;
};

struct WrittenPages {
    std::vector<std::pair<std::string, Page>> pages;  // by the name the frame list gives them
    std::string atlasText;
    // The pictures' places, pointing into pages.
    std::map<std::string, PlacedPicture> placed() const;
};

// Packs the pictures (and the white region) and writes the pages as FILE_PREFIX.png, or
// FILE_PREFIX-N.png when they take more than one, named NAME_PREFIX and the same ending in their
// ".atlas" text. False with the reason in error when a page cannot be written.
bool writePages(const PictureImages& pictures, const std::string& filePrefix, const std::string& namePrefix,
                WrittenPages& written, std::string& error);

}  // namespace pages
