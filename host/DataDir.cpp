#include "host/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace host {

std::string defaultDataDir() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) {
        return (fs::path(xdg) / "tulagala").string();
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return (fs::path(home) / ".local" / "share" / "tulagala").string();
    }
    return "tulagala-data";
}

TemporaryDir::TemporaryDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        base = "/tmp";
    }
    std::string pattern = (base / "tulagala-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        _path = pattern;
    }
}

TemporaryDir::~TemporaryDir() {
    if (!_path.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
}

}  // namespace host
