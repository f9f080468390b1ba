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
