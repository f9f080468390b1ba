/*
 * Puts new file content in place on POSIX calls. write() chains the two halves: the bytes go to a
 * sibling temporary file and are synced, and only when that succeeds does the rename bring them
 * under the real name. A failing step returns false with a message built from errno, and the
 * target keeps its old content.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
// "a/b.txt" gives "a", "/b.txt" gives "/" and a bare "b.txt" gives ".", so the result can always
// be opened as a folder.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool failWith(std::string& error, const std::string& what) {
    error = what + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than asked, so each round goes on from `done`; a call
        // interrupted by a signal is simply retried.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

bool AtomicFile::writeSynced(const std::string& path, const std::string& bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return failWith(error, "cannot create " + path);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        // The message comes before close and remove, since either could change errno.
        failWith(error, "cannot write " + path);
        ::close(fd);
        std::remove(path.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        failWith(error, "cannot close " + path);
        std::remove(path.c_str());
        return false;
    }
    return true;
}

bool AtomicFile::replace(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        failWith(error, "cannot rename " + from + " to " + to);
        std::remove(from.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself survive a power cut.
    int dir = ::open(folderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AtomicFile::write(const std::string& path, const std::string& bytes, std::string& error) {
    std::string temporary = temporaryPathFor(path);
    return writeSynced(temporary, bytes, error) && replace(temporary, path, error);
}

}  // namespace engine
