// Which pages a manifest's pictures go on: a house's own, or the shell's, which stay loaded.
#pragma once

#include <string>

namespace pages {

// The page group of a manifest ("airen" for airen.txt; "shell" for the menu, story cards, popups,
// curtain, photo panel and the shared particle pictures); empty for a skeleton's parts, which go on
// their figure's page.
std::string pageGroupOf(const std::string& manifestStem);

}  // namespace pages
