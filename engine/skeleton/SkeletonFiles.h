// Finding skeleton and atlas files through the asset lookup, and the pictures an atlas names.
#pragma once

#include <string>

namespace engine {

class SkeletonFiles {
public:
    // The full path of a file name (a path, or a bare name found in the asset folders); empty when
    // nothing is found.
    static std::string resolve(const std::string& name);
    // Reads the whole file; false when it cannot be found or read.
    static bool readText(const std::string& name, std::string& out);
    // The folder part of a path, without the trailing slash ("" for a bare name).
    static std::string directoryOf(const std::string& path);
    // A file named relative to a folder: that path when the name stays inside the folder and the
    // file is there, else the name as it stands, so the asset lookup gets a chance.
    static std::string siblingPath(const std::string& directory, const std::string& name);
};

}  // namespace engine
