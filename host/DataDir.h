// A fresh temporary data folder, so a scenario run starts from an empty settings store.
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
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace host
