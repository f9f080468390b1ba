// The settings file's format: one JSON object, each key holding a flag, a number or a text.
#pragma once

#include <map>
#include <string>

#include "engine/platform/SettingValue.h"

namespace engine {

class SettingsFile {
public:
    using Values = std::map<std::string, SettingValue>;

    // Why each entry that could not be kept was dropped, by key.
    using Dropped = std::map<std::string, std::string>;

    // False (with the reason) for anything but a JSON object. An entry that is not a flag, a
    // number or a text (null, a list, an object, a whole number beyond the 64-bit signed range)
    // is left out of `out` and named in `dropped`; the other entries are kept.
    static bool parse(const std::string& bytes, Values& out, Dropped& dropped, std::string& error);
    // The same, false when any entry had to be dropped.
    static bool parse(const std::string& bytes, Values& out, std::string& error);
    static std::string serialize(const Values& values);

    // Renames a file that cannot be used to a free name beside it ("settings.json.corrupt",
    // then ".corrupt.1", ...), so it is kept for a person to look at. Returns the new path, or
    // empty (with the reason) when it could not be moved.
    static std::string moveAside(const std::string& path, std::string& error);
};

}  // namespace engine
