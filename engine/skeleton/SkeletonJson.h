// Reads Spine skeleton JSON (3.8 layout, with 3.7 and 4.x forms where they differ cheaply).
#pragma once

#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Atlas;

class SkeletonJson {
public:
    // Attachments find their pictures in the atlas (which may be null); positions and sizes are
    // multiplied by scale. A broken document gives empty data and the reason in error.
    static SkeletonData* readText(const std::string& text, Atlas* atlas, float scale, std::string* error = nullptr);
    // The same from a file; a missing or broken file gives one "missing" trace line.
    static SkeletonData* readFile(const std::string& file, Atlas* atlas, float scale);
};

}  // namespace engine
