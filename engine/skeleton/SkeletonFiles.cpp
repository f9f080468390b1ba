#include "engine/skeleton/SkeletonFiles.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace engine {

namespace {

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string SkeletonFiles::resolve(const std::string& name) {
    if (isRegularFile(name)) {
        return name;
    }
    for (const char* folder : {TULA_SOURCE_ASSETS "/skeletons/", TULA_BUILT_ASSETS "/skeletons/"}) {
        std::string candidate = folder + name;
        if (name.find("..") == std::string::npos && isRegularFile(candidate)) {
            return candidate;
        }
    }
    return "";
}

bool SkeletonFiles::readText(const std::string& name, std::string& out) {
    std::string path = resolve(name);
    if (path.empty()) {
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    out = buffer.str();
    return !file.bad();
}

std::string SkeletonFiles::directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string SkeletonFiles::siblingPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) {
        return name;
    }
    std::string candidate = directory + "/" + name;
    return isRegularFile(candidate) ? candidate : name;
}

}  // namespace engine
