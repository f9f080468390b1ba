// Replaces a file so that a crash at any moment leaves either the old or the new content.
#pragma once

#include <string>

namespace engine {

class AtomicFile {
public:
    // Writes `bytes` to a temporary file of its own beside `path`, syncs it, renames it over `path`
    // and syncs the folder. On failure the old file is untouched and `error` says why. Two writers
    // of one path never share a temporary file, and none follows a link planted in the folder.
    static bool write(const std::string& path, const std::string& bytes, std::string& error);

    // The two halves of write(), apart so a test can stop between them (a crash before the rename).
    // writeTemporary returns the new temporary file ("PATH.tmp-" and a unique ending), empty on
    // failure.
    static std::string writeTemporary(const std::string& path, const std::string& bytes, std::string& error);
    static bool replace(const std::string& from, const std::string& to, std::string& error);
    // Whether `name` is one of the temporary files writeTemporary makes for `path`.
    static bool isTemporaryFor(const std::string& path, const std::string& name);

    // Creates `path` empty, failing (errno EEXIST) when anything, a link included, is there.
    static bool createExclusive(const std::string& path, std::string& error);
};

}  // namespace engine
