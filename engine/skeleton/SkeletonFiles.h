// Where skeleton and atlas files are found, and reading them as text.
#pragma once

#include <string>

namespace engine {

class SkeletonFiles {
public:
    // The path a file name is read from: the name itself when it exists, else its place in
    // the asset folders. Empty when nothing is found.
    static std::string resolve(const std::string& name);
    // Reads the whole file; false when it cannot be found or read.
    static bool readText(const std::string& name, std::string& out);
    // The folder part of a path, without the trailing slash ("" for a bare name).
    static std::string directoryOf(const std::string& path);
    // A file named relative to a folder: that path when the file is there, else the bare name,
    // so the engine's own lookup gets a chance.
    static std::string siblingPath(const std::string& directory, const std::string& name);
};

}  // namespace engine
