/*
 * Finds a free numbered name by probing the folder, with a counter that carries on between calls.
 */
#include "host/PicturePaths.h"

#include <cstdio>
#include <filesystem>

namespace host {

std::string PicturePaths::next() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(_folder, ec);
    if (ec) {
        std::fprintf(stderr, "tulagala: cannot make the pictures folder %s: %s\n", _folder.c_str(),
                     ec.message().c_str());
    }
    for (;; ++_number) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%04d.png", _prefix.c_str(), _number);
        fs::path path = fs::path(_folder) / name;
        if (!fs::exists(path, ec)) {
            // Steps past the number handed out, so the next call differs even if this file is
            // never written.
            ++_number;
            return path.string();
        }
    }
}

}  // namespace host
