// The skeleton figures' atlases: the generator writes one page per part; the pack gets each figure
// with all its parts on one page, as skeleton exporters write them: the page of its house, where
// its parts were packed with the house's pictures, or a page of its own. Other atlases are copied.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/atlas/PictureFiles.h"

namespace pages {

// The part pictures of every figure in sourceFolder whose pages are each one part picture of
// picturesFolder, by figure (the atlas file's stem).
std::map<std::string, std::vector<std::string>> readFigureParts(const std::string& sourceFolder,
                                                                const std::string& picturesFolder);

// A region of a hand-made skeleton page, cut out to be packed with its figure's group.
struct HandMadePart {
    std::string group;
    std::unique_ptr<engine::Image> image;
};

// The regions of the hand-made atlases that go with a group (PageGroups.h: figureGroupOf), by
// "PAGE#REGION"; false with the file and reason on standard error.
bool readHandMadeFigures(const std::string& sourceFolder, std::map<std::string, HandMadePart>& parts);

// Writes every ".atlas" of sourceFolder into outFolder: a hand-made one with a group names the page
// its regions were packed on; a figure whose parts are all on one of
// the placed pages names that page; another is packed onto "STEM-page.png" of its own. False with
// the file and reason on standard error.
bool writeFigureAtlases(const std::string& sourceFolder, const std::string& picturesFolder,
                        const std::string& outFolder, const std::map<std::string, PlacedPicture>& placed);

}  // namespace pages
