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
// Packs the pictures (and the white region) and writes the pages as FILE_PREFIX.png, or
// FILE_PREFIX-N.png when they take more than one. Returns their ".atlas" text, the pages named
// NAME_PREFIX and the same ending; empty with the reason in error when a page cannot be written.
std::string writePages(const PictureImages& pictures, const std::string& filePrefix, const std::string& namePrefix,
                       std::string& error);

}  // namespace pages
