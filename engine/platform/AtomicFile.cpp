/*
 * Replaces a file so that readers find either the old contents or the new ones, not a mixture. The
 * bytes go to a uniquely named temporary in the same folder, are synced and closed, and are then
 * renamed over the target. write does both halves; a caller may also run writeTemporary and
 * replace itself, and then owns the temporary in between. createExclusive stands apart and just
 * claims a path.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace engine {

namespace {
constexpr const char* kTemporaryInfix = ".tmp-";
// O_EXCL makes open fail when the name exists, even as a symbolic link, so no existing file is
// opened or overwritten.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Reads errno, so it must run before cleanup calls such as close or remove, which may change it.
bool failWith(std::string& error, const std::string& what) {
    error = what + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may accept only part of the bytes, so each round continues from what is done.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too; otherwise a write making no progress would loop forever.
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The process id keeps copies apart, the counter keeps writes of one copy apart, and the random
// part keeps a forked child apart from its parent.
std::string uniqueEnding() {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    char ending[64];
    std::snprintf(ending, sizeof ending, "%ld-%08x-%u", static_cast<long>(::getpid()),
                  seed ^ static_cast<unsigned>(std::random_device{}()), counter++);
    return ending;
}

// Opens a new temporary file beside `path`; -1 on failure, with `error` set.
int createTemporary(const std::string& path, std::string& temporary, std::string& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + kTemporaryInfix + uniqueEnding();
        int fd = ::open(temporary.c_str(), kCreateFlags, 0644);
        // Only a name collision is worth another try with a new ending; other errors are returned
        // at once.
        if (fd >= 0 || errno != EEXIST)
            return fd >= 0 ? fd : (failWith(error, "cannot create " + temporary), -1);
    }
    failWith(error, "cannot create a temporary file beside " + path);
    return -1;
}
}  // namespace

std::string AtomicFile::writeTemporary(const std::string& path, const std::string& bytes, std::string& error) {
    std::string temporary;
    int fd = createTemporary(path, temporary, error);
    if (fd < 0)
        return "";
    // The sync must precede the rename, or a power cut could leave the final name pointing at
    // incomplete data.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        failWith(error, "cannot write " + temporary);
        ::close(fd);
        std::remove(temporary.c_str());
        return "";
    }
    // close can still report a delayed write error, so the file counts as written only after it
    // succeeds.
    if (::close(fd) != 0) {
        failWith(error, "cannot close " + temporary);
        std::remove(temporary.c_str());
        return "";
    }
    return temporary;
}

// Consumes the temporary either way: it becomes the target or is removed.
bool AtomicFile::replace(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        failWith(error, "cannot rename " + from + " to " + to);
        std::remove(from.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself survive a power cut.
    int dir = ::open(folderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened, so failing to open or sync the folder does not
    // turn the result into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AtomicFile::write(const std::string& path, const std::string& bytes, std::string& error) {
    std::string temporary = writeTemporary(path, bytes, error);
    return !temporary.empty() && replace(temporary, path, error);
}

bool AtomicFile::isTemporaryFor(const std::string& path, const std::string& name) {
    const std::string prefix = path + kTemporaryInfix;
    // Requires something after the infix: for "save.dat", "save.dat.tmp-1" matches but
    // "save.dat.tmp-" does not. Both arguments must spell the folder the same way.
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

// Leaves an empty file behind. When several callers race for one path, the exclusive flag lets
// only one succeed.
bool AtomicFile::createExclusive(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), kCreateFlags, 0644);
    if (fd < 0)
        return failWith(error, "cannot create " + path);
    ::close(fd);
    return true;
}

}  // namespace engine
