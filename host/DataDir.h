// The writable data folder: the user's by default, a fresh temporary one for scenario runs.
#pragma once

#include <string>

namespace host {

// $XDG_DATA_HOME/tulagala, else ~/.local/share/tulagala, else ./tulagala-data.
std::string defaultDataDir();

// A new empty folder that is removed with everything in it when this object goes.
class TemporaryDir {
public:
    TemporaryDir();
    ~TemporaryDir();
    TemporaryDir(const TemporaryDir&) = delete;
    TemporaryDir& operator=(const TemporaryDir&) = delete;
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace host
