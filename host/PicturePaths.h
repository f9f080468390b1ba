// New file names in the pictures folder: "PREFIX-0001.png", the first number not taken yet.
#pragma once

#include <string>

namespace host {

class PicturePaths {
public:
    PicturePaths(std::string folder, std::string prefix) : _folder(std::move(folder)), _prefix(std::move(prefix)) {}

    // Makes the folder when it is missing and takes a new name in it by creating the file empty
    // (O_EXCL: a name another copy took is never shared). Empty, with a line on standard error,
    // when the folder is a link or cannot hold the file.
    std::string next();
    const std::string& folder() const { return _folder; }
    void setFolder(const std::string& folder) { _folder = folder; }

private:
    std::string _folder;
    std::string _prefix;
    void removeEmptyReservations() const;

    int _number = 1;
    bool _swept = false;
};

}  // namespace host
