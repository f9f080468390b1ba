// Feeds arbitrary bytes to the settings-file reader; whatever it accepts must write back to a file
// that reads as the same keys and types.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SettingsFile::Values values;
    std::string error;
    if (!engine::SettingsFile::parse(std::string(reinterpret_cast<const char*>(data), size), values, error))
        return 0;
    engine::SettingsFile::Values again;
    if (!engine::SettingsFile::parse(engine::SettingsFile::serialize(values), again, error))
        std::abort();
    if (again.size() != values.size())
        std::abort();
    for (const auto& entry : values) {
        auto it = again.find(entry.first);
        if (it == again.end() || it->second.type != entry.second.type)
            std::abort();
        if (it->second.toText() != entry.second.toText())
            std::abort();
    }
    return 0;
}
