#include "host/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace host {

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
