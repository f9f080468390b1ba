/*
 * Reads the table line by line into a map from name to reason, stopping at the first bad line and
 * keeping the entries before it.
 */
#include "tools/atlas/WholePictures.h"

#include <sstream>

namespace pages {

bool WholePictures::read(const std::string& text, const std::string& where, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string name, reason;
        // A '#' counts only at the start of the first word; further along it is part of the
        // reason.
        if (!(words >> name) || name[0] == '#') {
            continue;
        }
        std::getline(words >> std::ws, reason);
        std::string at = where + ":" + std::to_string(number) + ": ";
        if (reason.empty()) {
            error = at + name + " is kept whole without a reason";
            return false;
        }
        if (!_reasons.emplace(name, reason).second) {
            error = at + name + " is listed twice";
            return false;
        }
    }
    return true;
}

}  // namespace pages
