#include "engine/skeleton/SkeletonFiles.h"

#include "engine/platform/FileUtils.h"

namespace engine {

std::string SkeletonFiles::resolve(const std::string& name) { return FileUtils::getInstance().fullPathForName(name); }

bool SkeletonFiles::readText(const std::string& name, std::string& out) {
    return FileUtils::getInstance().readText(name, out);
}

std::string SkeletonFiles::directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string SkeletonFiles::siblingPath(const std::string& directory, const std::string& name) {
    // Page names come from the file: a name that climbs out of the atlas's folder is looked up
    // by its bare name only.
    if (directory.empty() || name.empty() || name[0] == '/' || name.find("..") != std::string::npos) {
        return name;
    }
    std::string candidate = FileUtils::joinPath(directory, name);
    return FileUtils::isFile(candidate) ? candidate : name;
}

}  // namespace engine
