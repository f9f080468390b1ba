// The game's asset pack with a few files changed or taken away, for as long as the object lives:
// every folder links to the real one, except a folder with a changed file, whose other files link.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

namespace testsupport {

class AlteredPack {
public:
    AlteredPack() : _realRoot(engine::FileUtils::getInstance().getAssetRoot()) {
        for (const std::string& folder : engine::FileUtils::searchFolders()) {
            std::filesystem::create_directory_symlink(_realRoot + "/" + folder, _dir.file(folder));
        }
        use(_dir.path());
    }
    ~AlteredPack() { use(_realRoot); }
    AlteredPack(const AlteredPack&) = delete;
    AlteredPack& operator=(const AlteredPack&) = delete;

    // The pack without that file (a bare name in a pack folder).
    void remove(const std::string& folder, const std::string& name) {
        ownFolder(folder);
        std::filesystem::remove(_dir.file(folder + "/" + name));
        use(_dir.path());
    }
    // The pack with that file holding `bytes` instead.
    void replace(const std::string& folder, const std::string& name, const std::string& bytes) {
        remove(folder, name);
        writeFile(_dir.file(folder + "/" + name), bytes);
    }
    // The real file's contents, to alter.
    std::string real(const std::string& folder, const std::string& name) const {
        return readFile(_realRoot + "/" + folder + "/" + name);
    }

private:
    // The folder's link becomes a folder of links to the real files.
    void ownFolder(const std::string& folder) {
        if (!_owned.insert(folder).second) {
            return;
        }
        const std::string path = _dir.file(folder);
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        for (const auto& entry : std::filesystem::directory_iterator(_realRoot + "/" + folder)) {
            std::filesystem::create_symlink(entry.path(), path + "/" + entry.path().filename().string());
        }
    }
    static void use(const std::string& root) {
        engine::FileUtils::getInstance().setAssetRoot(root);
        engine::FileUtils::getInstance().purgeCachedEntries();
    }

    std::string _realRoot;
    TempDir _dir;
    std::set<std::string> _owned;
};

}  // namespace testsupport
