// Finds assets by bare name over the pack's folders, reads files, and knows the writable data folder.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    // The asset pack's root folder. Defaults to the pack beside the program (or the build's pack).
    const std::string& getAssetRoot() const { return _assetRoot; }
    void setAssetRoot(const std::string& root);
    // Sub-folders of the root searched for a bare name, in this order.
    static const std::vector<std::string>& searchFolders();

    // The path of a name: absolute paths as they stand, otherwise the root itself, then each
    // search folder. Empty when nothing is found.
    std::string fullPathForName(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathForName(name).empty(); }
    bool readBytes(const std::string& name, std::vector<uint8_t>& out) const;
    bool readText(const std::string& name, std::string& out) const;

    // Where the settings file and saved pictures live; created on demand by ensureWritablePath.
    const std::string& getWritablePath() const { return _writablePath; }
    void setWritablePath(const std::string& path) { _writablePath = path; }
    bool ensureWritablePath() const;
    // $XDG_DATA_HOME/tulagala, else ~/.local/share/tulagala.
    static std::string defaultWritablePath();
    // The pack beside the running program (its folder's or its parent's "assets", or the installed
    // "../share/tulagala/assets"), else the build tree's pack.
    static std::string defaultAssetRoot();

    // Forgets cached lookups (after files appear or vanish).
    void purgeCachedEntries() const { _lookups.clear(); }

    // Plain filesystem helpers on real paths.
    static bool isFile(const std::string& path);
    static bool isDirectory(const std::string& path);
    // Reads a regular file of at most kMaxFileSize bytes whole; false for anything else.
    static bool readFile(const std::string& path, std::vector<uint8_t>& out);
    static constexpr std::uintmax_t kMaxFileSize = 256u * 1024 * 1024;
    static std::string joinPath(const std::string& folder, const std::string& name);

private:
    FileUtils();

    std::string _assetRoot;
    std::string _writablePath;
    mutable std::unordered_map<std::string, std::string> _lookups;
};

}  // namespace engine
