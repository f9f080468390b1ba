// Reads the common particle key set from a property list into a ParticleConfig.
#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleConfig.h"

namespace engine {

class PlistValue;

class ParticleConfigReader {
public:
    // Keys without which a dict is not taken for a particle file.
    static const std::vector<std::string>& requiredKeys();

    // Fills out from a parsed property list. Numbers may be written as integers, reals or strings;
    // values that are not finite or out of range fall back to the defaults or are clamped. Fails,
    // saying why, when the root is not a dict or lacks a required key.
    static bool read(const PlistValue& root, ParticleConfig& out, std::string& error);
    // The same from the XML text of a file.
    static bool readText(const std::string& xml, ParticleConfig& out, std::string& error);
};

}  // namespace engine
