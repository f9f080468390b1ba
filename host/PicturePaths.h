// New file names in the pictures folder: "PREFIX-0001.png", the first number not taken yet.
#pragma once

#include <string>

namespace host {

class PicturePaths {
public:
    PicturePaths(std::string folder, std::string prefix) : _folder(std::move(folder)), _prefix(std::move(prefix)) {}

    // Makes the folder when it is missing (saying so on standard error when it cannot) and
    // returns a path no file has yet.
    std::string next();
    const std::string& folder() const { return _folder; }
    void setFolder(const std::string& folder) { _folder = folder; }

private:
    std::string _folder;
    std::string _prefix;
    int _number = 1;
};

}  // namespace host
