// Which pages a manifest's pictures go on: a house's own, or the shell's, which stay loaded.
#pragma once

#include <string>

namespace pages {

// The page group of a manifest: "airen" for airen.txt and skeletons_airen.txt (a house's skeleton
// parts go on its pages); "shell" for the menu, story cards, popups, curtain, the houses' title
// strips and the shared particle pictures. The photo panel ("printscreen") has pages of its own:
// with the shell's they would not fit one page.
std::string pageGroupOf(const std::string& manifestStem);

// The group of a skeleton figure drawn in other houses than its list's (the star and heart
// decorations of the street's list, on the popups, in the slicing game and the dwarfs' garden), or
// of a hand-made figure whose page's regions are packed with a group (the forest's fireflies, with
// the shell's title strips they fly by); empty when its list's group holds.
std::string figureGroupOf(const std::string& figure);

// The group of a picture drawn in another house than its manifest's (the dwarfs' hanger of the
// dress-up's list), or of a hand-made picture of assets/images; empty when none is set (a
// hand-made picture must then be kept whole).
std::string pictureGroupOf(const std::string& picture);

}  // namespace pages
