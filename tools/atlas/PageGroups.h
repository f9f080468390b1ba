// Which pages a manifest's pictures go on: a house's own, or the shell's, which stay loaded.
#pragma once

#include <string>

namespace pages {

// The page group of a manifest: "airen" for airen.txt and skeletons_airen.txt (a house's skeleton
// parts go on its pages); "shell" for the menu, story cards, popups, curtain, the houses' title
// strips and the shared particle pictures. The photo panel ("printscreen") has pages of its own:
// with the shell's they would not fit one page.
std::string pageGroupOf(const std::string& manifestStem);

// The group of a skeleton figure drawn in another house than its list's (the dwarfs' decorations
// of the street's list); empty when its list's group holds.
std::string figureGroupOf(const std::string& figure);

// The group of a picture drawn in another house than its manifest's (the dwarfs' hanger of the
// dress-up's list), or of a hand-made picture of assets/images; empty when none is set (a
// hand-made picture must then be kept whole).
std::string pictureGroupOf(const std::string& picture);

}  // namespace pages
