/*
 * Checks that a name stays inside the pack's folders, and finds such a file in a given folder,
 * returning an empty string otherwise.
 */
#include "engine/platform/PackName.h"

#include "engine/platform/FileUtils.h"

namespace engine {

bool isPackRelativeName(const std::string& name) {
    // The explicit length 2 keeps the NUL character in the search set.
    if (name.empty() || name[0] == '/' || name.find_first_of(std::string("\\\0", 2)) != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        // Compares whole parts: "a/../b" is refused, "a..b" is accepted.
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

std::string besidePackFile(const std::string& folder, const std::string& name) {
    if (folder.empty() || !isPackRelativeName(name))
        return "";
    std::string path = FileUtils::joinPath(folder, name);
    return FileUtils::isFile(path) ? path : "";
}

}  // namespace engine
