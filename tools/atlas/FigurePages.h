// The skeleton figures' atlases: the generator writes one page per part; the pack gets each figure
// with all its parts on one page, as skeleton exporters write them. Other atlases are copied.
#pragma once

#include <string>

namespace pages {

// Writes every ".atlas" of sourceFolder into outFolder, a figure's parts packed from the pictures
// in picturesFolder onto "STEM-page.png"; false with the file and reason on standard error.
bool writeFigurePages(const std::string& sourceFolder, const std::string& picturesFolder, const std::string& outFolder);

}  // namespace pages
