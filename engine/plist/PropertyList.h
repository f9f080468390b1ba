// Reads Apple XML property lists (particle files, body definitions) into a PlistValue tree.
#pragma once

#include <string>

#include "engine/plist/PlistValue.h"

namespace engine {

class PropertyList {
public:
    // Parses XML text. On failure returns false, leaves `out` as a none value and says why in `error`.
    static bool parse(const std::string& xml, PlistValue& out, std::string& error);

    // Loads a property list by asset name (searched like every asset) or by path. A missing or
    // broken file gives one "missing NAME" trace line and an empty dict, so callers always get a dict
    // or whatever the file's root is.
    static PlistValue load(const std::string& name);
};

}  // namespace engine
