// Replaces a file so that a crash at any moment leaves either the old or the new content.
#pragma once

#include <string>

namespace engine {

class AtomicFile {
public:
    // Writes `bytes` to a temporary file beside `path`, syncs it, renames it over `path` and syncs
    // the folder. On failure the old file is untouched and `error` says why.
    static bool write(const std::string& path, const std::string& bytes, std::string& error);

    // The two halves of write(), apart so a test can stop between them (a crash before the rename).
    static std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }
    static bool writeSynced(const std::string& path, const std::string& bytes, std::string& error);
    static bool replace(const std::string& from, const std::string& to, std::string& error);
};

}  // namespace engine
