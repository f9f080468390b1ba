/*
 * Thin wrappers over the platform's file lookup, with helpers to split off a folder and find a
 * file beside another.
 */
#include "engine/skeleton/SkeletonFiles.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/PackName.h"

namespace engine {

std::string SkeletonFiles::resolve(const std::string& name) { return FileUtils::getInstance().fullPathForName(name); }

bool SkeletonFiles::readText(const std::string& name, std::string& out) {
    return FileUtils::getInstance().readText(name, out);
}

std::string SkeletonFiles::directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // "ui/hero.atlas" gives "ui"; "/hero.atlas" gives "", the same as a bare name.
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string SkeletonFiles::siblingPath(const std::string& directory, const std::string& name) {
    std::string beside = besidePackFile(directory, name);
    return beside.empty() ? name : beside;
}

}  // namespace engine
