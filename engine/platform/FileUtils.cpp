/*
 * Maps asset names to paths and reads the files behind them. readText() builds on readBytes(),
 * which finds the path with fullPathForName() and loads it with readFile(); found paths stay in
 * `_lookups` until the root changes or the cache is purged. Filesystem queries take an error_code,
 * so a failed one shows as false or an empty result instead of a filesystem exception.
 */
#include "engine/platform/FileUtils.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string executableFolder() {
    std::error_code error;
    // On Linux this link names the running program, so the folder does not depend on the working
    // directory.
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

// A pack is recognised by its images folder, which the build always makes.
bool looksLikePack(const std::string& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(fs::path(folder) / "images", error);
}
}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : _assetRoot(defaultAssetRoot()), _writablePath(defaultWritablePath()) {}

void FileUtils::setAssetRoot(const std::string& root) {
    _assetRoot = root;
    // The cached paths point into the old root.
    _lookups.clear();
}

const std::vector<std::string>& FileUtils::searchFolders() {
    static const std::vector<std::string> folders = {"layouts", "images", "skeletons", "particles",
                                                     "maps",    "bodies", "sounds"};
    return folders;
}

std::string FileUtils::fullPathForName(const std::string& name) const {
    if (name.empty())
        return "";
    if (name[0] == '/')
        return isFile(name) ? name : "";
    auto cached = _lookups.find(name);
    if (cached != _lookups.end())
        return cached->second;
    std::string found;
    std::string direct = joinPath(_assetRoot, name);
    if (isFile(direct)) {
        found = direct;
    } else {
        // The first match wins: with the root "pack", "a.png" is tried as pack/a.png,
        // pack/layouts/a.png, pack/images/a.png and so on, so a file in layouts hides its namesake
        // in images.
        for (const std::string& folder : searchFolders()) {
            std::string candidate = joinPath(joinPath(_assetRoot, folder), name);
            if (isFile(candidate)) {
                found = candidate;
                break;
            }
        }
    }
    // Only hits are cached, so a file that appears after a failed lookup is found the next time.
    if (!found.empty())
        _lookups[name] = found;
    return found;
}

bool FileUtils::readBytes(const std::string& name, std::vector<uint8_t>& out) const {
    std::string path = fullPathForName(name);
    return !path.empty() && readFile(path, out);
}

bool FileUtils::readText(const std::string& name, std::string& out) const {
    std::vector<uint8_t> bytes;
    if (!readBytes(name, bytes))
        return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool FileUtils::ensureWritablePath() const {
    std::error_code error;
    fs::create_directories(_writablePath, error);
    // create_directories() also returns false when the folder already exists, so the answer comes
    // from looking at the folder itself.
    return isDirectory(_writablePath);
}

std::string FileUtils::defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG rules ask.
    if (xdg && xdg[0] == '/')
        return joinPath(xdg, "tulagala");
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the result is /tmp/.local/share/tulagala.
    std::string base = (home && home[0]) ? home : "/tmp";
    return joinPath(base, ".local/share/tulagala");
}

std::string FileUtils::defaultAssetRoot() {
    std::string exe = executableFolder();
    for (const std::string& candidate :
         {joinPath(exe, "assets"), joinPath(exe, "../assets"), joinPath(exe, "../share/tulagala/assets")}) {
        // When the program's folder is unknown, joinPath() would yield a bare "assets" relative to
        // the working directory, hence the check on `exe`. A match is tidied: "/opt/bin/../assets"
        // becomes "/opt/assets".
        if (!exe.empty() && looksLikePack(candidate))
            return fs::path(candidate).lexically_normal().string();
    }
#ifdef TULA_BUILT_ASSETS
    if (looksLikePack(TULA_BUILT_ASSETS))
        return TULA_BUILT_ASSETS;
#endif
#ifdef TULA_SOURCE_ASSETS
    return TULA_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

bool FileUtils::isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileUtils::isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out) {
    // A folder opens as a stream too, and tells an absurd size.
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return false;
    const std::uintmax_t size = fs::file_size(path, error);
    // Checked before the resize, so an oversized file costs no memory.
    if (error || size > kMaxFileSize)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.resize(static_cast<size_t>(size));
    // An empty file succeeds with `out` empty. A short read, as when the file shrank after its
    // size was taken, fails and leaves no partial data in `out`.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
        out.clear();
        return false;
    }
    return true;
}

std::string FileUtils::joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

}  // namespace engine
