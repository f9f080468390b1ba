/*
 * Looks after the folders the host keeps its data in: a temporary folder that lives as long as its
 * object, a lock on a data folder, a check that a folder can be written, and the moving aside of
 * the settings file. Failures are reported through fields or return values.
 */
#include "host/DataDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/UserDefault.h"

namespace host {

namespace fs = std::filesystem;

TemporaryDir::TemporaryDir() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        base = "/tmp";
    }
    std::string pattern = (base / "tulagala-XXXXXX").string();
    // mkdtemp() writes the final name over the X's, so pattern holds the real path afterwards. On
    // failure _path stays empty, and the destructor then removes nothing.
    if (mkdtemp(pattern.data())) {
        _path = pattern;
    } else {
        _error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
    }
}

TemporaryDir::~TemporaryDir() {
    if (!_path.empty()) {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
}

DataDirLock::DataDirLock(const std::string& dir) {
    const std::string path = (fs::path(dir) / kFileName).string();
    // O_CLOEXEC keeps a program started later from inheriting the descriptor and with it the lock;
    // O_NOFOLLOW refuses a link in place of the lock file.
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (_fd >= 0 && ::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close(), which may change it. EWOULDBLOCK means another holder;
        // other errors leave only _fd at -1.
        _heldElsewhere = errno == EWOULDBLOCK;
        ::close(_fd);
        _fd = -1;
    }
}

DataDirLock::~DataDirLock() {
    // Closing the descriptor gives up the lock; the file itself stays.
    if (_fd >= 0) {
        ::close(_fd);
    }
}

// Returns an empty text when the folder is usable, and creates it if it is missing.
std::string dataDirProblem(const std::string& dir) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        return "it is not a folder";
    }
    fs::create_directories(dir, ec);
    if (ec) {
        return ec.message();
    }
    // Creating a real file is the test for writing, and the unique name keeps it off existing
    // files.
    std::string probe = (fs::path(dir) / ".tulagala-write-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0) {
        return std::strerror(errno);
    }
    close(fd);
    fs::remove(probe, ec);
    return "";
}

}  // namespace host

namespace host {

namespace {

fs::path freeSetAsideName(const fs::path& dir, const std::string& stamp) {
    fs::path base = fs::path(engine::UserDefault::kFileName).stem();
    fs::path extension = fs::path(engine::UserDefault::kFileName).extension();
    std::string name = base.string() + "-reset-" + stamp;
    fs::path candidate = dir / (name + extension.string());
    std::error_code ec;
    // exists() follows links and misses a dangling one, hence the second test. The names tried end
    // in the stamp, then "-2", "-3" and so on.
    for (int n = 2; fs::exists(candidate, ec) || fs::is_symlink(candidate, ec); ++n) {
        candidate = dir / (name + "-" + std::to_string(n) + extension.string());
    }
    return candidate;
}

}  // namespace

// With no settings file both fields stay empty, which is not an error. A link is moved itself, not
// its target.
SetAside setSettingsAside(const std::string& dir, const std::string& stamp) {
    SetAside result;
    fs::path settings = fs::path(dir) / engine::UserDefault::kFileName;
    std::error_code ec;
    if (!fs::exists(settings, ec) && !fs::is_symlink(settings, ec)) {
        return result;
    }
    fs::path target = freeSetAsideName(dir, stamp);
    fs::rename(settings, target, ec);
    if (ec) {
        result.error = ec.message();
        return result;
    }
    result.movedTo = target.string();
    return result;
}

}  // namespace host
