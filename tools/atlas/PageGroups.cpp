#include "tools/atlas/PageGroups.h"

#include <set>

namespace pages {

std::string pageGroupOf(const std::string& manifestStem) {
    static const std::set<std::string> shell = {"shell", "layout_fixes", "layout_titles", "printscreen", "particles"};
    if (manifestStem.rfind("skeletons_", 0) == 0) {
        return "";
    }
    return shell.count(manifestStem) ? "shell" : manifestStem;
}

}  // namespace pages
