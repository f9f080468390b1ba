// The data folder: a fresh temporary one for a scenario run, the check that a folder can be written,
// and starting over with the settings set aside.
#pragma once

#include <string>

namespace host {

// A new empty folder that is removed with everything in it when this object goes.
class TemporaryDir {
public:
    TemporaryDir();
    ~TemporaryDir();
    TemporaryDir(const TemporaryDir&) = delete;
    TemporaryDir& operator=(const TemporaryDir&) = delete;
    // Empty when no folder could be made; error() says why.
    const std::string& path() const { return _path; }
    const std::string& error() const { return _error; }

private:
    std::string _path;
    std::string _error;
};

// Holds "tulagala.lock" in a data folder with flock for as long as it lives, so a second copy of
// the game on the same folder is refused; the kernel lets go when the process dies, killed or not.
class DataDirLock {
public:
    explicit DataDirLock(const std::string& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    // False only when another process holds the folder; a folder that cannot be written is left
    // to dataDirProblem.
    bool heldElsewhere() const { return _heldElsewhere; }
    static constexpr const char* kFileName = "tulagala.lock";

private:
    int _fd = -1;
    bool _heldElsewhere = false;
};

// Why the game could not keep its files in this folder, or empty when it can. Makes the folder
// when it is missing, and tries a file in it.
std::string dataDirProblem(const std::string& dir);

struct SetAside {
    // Where the settings went ("settings-reset-STAMP.json" in the folder); empty when there were none.
    std::string movedTo;
    // Why they could not be moved; empty when all went well.
    std::string error;
};
// Renames the folder's settings file to one marked with `stamp` (a free name: "-2", "-3", ... is
// added when one of that stamp is there already). Nothing is deleted or overwritten.
SetAside setSettingsAside(const std::string& dir, const std::string& stamp);

}  // namespace host
