#include "host/PicturePaths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/platform/AtomicFile.h"

namespace host {

namespace {

// A link or a file in place of the folder would send the pictures elsewhere.
bool isRealFolder(const std::string& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string PicturePaths::next() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(_folder, ec);
    if (!isRealFolder(_folder)) {
        std::fprintf(stderr,
                     "tulagala: the pictures folder %s is not a real folder (a link or a file); no picture is "
                     "written there\n",
                     _folder.c_str());
        return "";
    }
    if (!_swept) {
        removeEmptyReservations();
        _swept = true;
    }
    // The name is taken by creating the file: another copy that took the same number first makes
    // this one go on to the next.
    for (;; ++_number) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%04d.png", _prefix.c_str(), _number);
        const std::string path = (fs::path(_folder) / name).string();
        std::string error;
        if (engine::AtomicFile::createExclusive(path, error)) {
            ++_number;
            return path;
        }
        if (errno != EEXIST) {
            std::fprintf(stderr, "tulagala: %s\n", error.c_str());
            return "";
        }
    }
}

// A name taken by a run killed before its picture was written stays empty; the picture itself is
// always written whole over it.
void PicturePaths::removeEmptyReservations() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string start = _prefix + "-";
    for (fs::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        const std::string name = it->path().filename().string();
        if (name.rfind(start, 0) == 0 && it->is_regular_file(ignored) && fs::file_size(it->path(), ignored) == 0) {
            fs::remove(it->path(), ignored);
        }
    }
}

}  // namespace host
