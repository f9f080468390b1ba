/*
 * Turns a particle property list into a ParticleConfig. readText parses the XML and passes the
 * root to read, which checks that it is a dict with the required keys and then lets four group
 * readers fill a local config through one Keys wrapper. Only a finished config is moved to the
 * caller, so a failed read leaves out as it was and puts the reason in error. Values that are out
 * of range are clamped or replaced by defaults instead of failing the file.
 */
#include "engine/particles/ParticleConfigReader.h"

#include <algorithm>
#include <cmath>

#include "engine/plist/PlistValue.h"
#include "engine/plist/PropertyList.h"

namespace engine {

namespace {
// Larger magnitudes are nonsense for an effect and would overflow floats.
constexpr double kMaxMagnitude = 1e9;

// Reads typed values from one dict, with a fallback for each key. It holds a reference, so the
// PlistValue must outlive it.
class Keys {
public:
    explicit Keys(const PlistValue& dict) : _dict(dict) {}

    float number(const char* key, float fallback) const {
        double value = _dict.get(key).asReal(fallback);
        // NaN has to be caught before the clamp, which would let it through; infinities also take
        // the fallback rather than the limit.
        if (!std::isfinite(value))
            return fallback;
        // Clamping happens in double, before narrowing, so 1e12 becomes 1e9 and -1e12 becomes
        // -1e9.
        return static_cast<float>(std::clamp(value, -kMaxMagnitude, kMaxMagnitude));
    }
    int integer(const char* key, int fallback) const { return _dict.get(key).asInt(fallback); }
    bool flag(const char* key, bool fallback) const { return _dict.get(key).asBool(fallback); }
    std::string text(const char* key) const { return _dict.get(key).asString(); }
    Vec2 pair(const char* xKey, const char* yKey) const { return Vec2(number(xKey, 0), number(yKey, 0)); }
    // Four channels named prefix + Red/Green/Blue/Alpha, each clamped to 0..1.
    Color4F colour(const std::string& prefix, const Color4F& fallback) const {
        // A missing channel falls back on its own, so a file may give only Red and keep the other
        // three from the fallback. A channel of 1.5 is read as 1.
        auto channel = [&](const char* name, float dflt) {
            return std::clamp(number((prefix + name).c_str(), dflt), 0.0f, 1.0f);
        };
        return Color4F(channel("Red", fallback.r), channel("Green", fallback.g), channel("Blue", fallback.b),
                       channel("Alpha", fallback.a));
    }

private:
    const PlistValue& _dict;
};

// The accepted factors are 0, 1 and the nine values from 0x0300 to 0x0308.
bool isBlendFactor(int value) { return value == 0 || value == 1 || (value >= 0x0300 && value <= 0x0308); }

BlendFunc readBlend(const Keys& keys) {
    const BlendFunc dflt = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    int src = keys.integer("blendFuncSource", static_cast<int>(dflt.src));
    int dst = keys.integer("blendFuncDestination", static_cast<int>(dflt.dst));
    // Source and destination are checked separately: a bad destination takes the default while a
    // valid source stays.
    return BlendFunc{isBlendFactor(src) ? static_cast<unsigned>(src) : dflt.src,
                     isBlendFactor(dst) ? static_cast<unsigned>(dst) : dflt.dst};
}

void readEmitter(const Keys& keys, ParticleConfig& c) {
    c.configName = keys.text("configName");
    // Any value other than 1 selects gravity mode.
    c.emitterMode = keys.integer("emitterType", 0) == 1 ? EmitterMode::RADIUS : EmitterMode::GRAVITY;
    // The count is read as a float, floored and then limited: 50.9 gives 50, -3 gives 0 and 25000
    // gives 10000. Limiting before the cast keeps the conversion within int.
    float total = std::floor(keys.number("maxParticles", 0));
    c.totalParticles = static_cast<int>(std::clamp(total, 0.0f, float(ParticleConfig::MAX_TOTAL_PARTICLES)));
    // Without the key the effect is endless, as isEndless treats any negative duration.
    c.duration = keys.number("duration", ParticleConfig::DURATION_INFINITY);
    // A negative life becomes 0, for which defaultEmissionRate returns 0 instead of dividing.
    c.life = std::max(0.0f, keys.number("particleLifespan", 0));
    c.lifeVar = keys.number("particleLifespanVariance", 0);
    c.angle = keys.number("angle", 0);
    c.angleVar = keys.number("angleVariance", 0);
    c.sourcePosition = keys.pair("sourcePositionx", "sourcePositiony");
    c.posVar = keys.pair("sourcePositionVariancex", "sourcePositionVariancey");
    // Unknown position types fall back to FREE.
    int positionType = keys.integer("positionType", 0);
    c.positionType = positionType == 1   ? PositionType::RELATIVE
                     : positionType == 2 ? PositionType::GROUPED
                                         : PositionType::FREE;
    // Only -1 turns mirroring on; an absent key reads as 1 and leaves it off.
    c.yCoordFlipped = keys.integer("yCoordFlipped", 1) == -1;
    // This needs totalParticles and life, so it must follow both: 100 particles with a life of 2
    // seconds give 50 per second.
    c.emissionRate = c.defaultEmissionRate();
}

// Read whatever emitterMode says, as are the radius fields, so the config carries both groups.
void readGravityMode(const Keys& keys, ParticleConfig& c) {
    c.gravity = keys.pair("gravityx", "gravityy");
    c.speed = keys.number("speed", 0);
    c.speedVar = keys.number("speedVariance", 0);
    c.radialAccel = keys.number("radialAcceleration", 0);
    c.radialAccelVar = keys.number("radialAccelVariance", 0);
    c.tangentialAccel = keys.number("tangentialAcceleration", 0);
    c.tangentialAccelVar = keys.number("tangentialAccelVariance", 0);
    c.rotationIsDir = keys.flag("rotationIsDir", false);
}

void readRadiusMode(const Keys& keys, ParticleConfig& c) {
    // A particle starts at the file's maximum radius and ends at its minimum, hence the crossed
    // names.
    c.startRadius = keys.number("maxRadius", 0);
    c.startRadiusVar = keys.number("maxRadiusVariance", 0);
    c.endRadius = keys.number("minRadius", 0);
    c.endRadiusVar = keys.number("minRadiusVariance", 0);
    c.rotatePerSecond = keys.number("rotatePerSecond", 0);
    c.rotatePerSecondVar = keys.number("rotatePerSecondVariance", 0);
}

void readLooks(const Keys& keys, ParticleConfig& c) {
    c.startSize = keys.number("startParticleSize", 0);
    c.startSizeVar = keys.number("startParticleSizeVariance", 0);
    // The fallback of -1 is a marker, not a size: it keeps each particle at its start size.
    c.endSize = keys.number("finishParticleSize", ParticleConfig::START_SIZE_EQUAL_TO_END_SIZE);
    c.endSizeVar = keys.number("finishParticleSizeVariance", 0);
    // White is the fallback here, and since the end colour falls back to this one, startColor must
    // be read first.
    c.startColor = keys.colour("startColor", Color4F(1, 1, 1, 1));
    c.startColorVar = keys.colour("startColorVariance", Color4F(0, 0, 0, 0));
    // Without end colours a particle keeps its start colour.
    c.endColor = keys.colour("finishColor", c.startColor);
    c.endColorVar = keys.colour("finishColorVariance", Color4F(0, 0, 0, 0));
    c.startSpin = keys.number("rotationStart", 0);
    c.startSpinVar = keys.number("rotationStartVariance", 0);
    c.endSpin = keys.number("rotationEnd", 0);
    c.endSpinVar = keys.number("rotationEndVariance", 0);
    c.blendFunc = readBlend(keys);
    c.textureFileName = keys.text("textureFileName");
    c.textureImageData = keys.text("textureImageData");
}

// Names the absent keys in requiredKeys order, separated by commas, such as "maxParticles,
// particleLifespan". An empty result means none is missing.
std::string missingKeys(const PlistValue& root) {
    std::string list;
    for (const std::string& key : ParticleConfigReader::requiredKeys()) {
        if (!root.has(key))
            list += (list.empty() ? "" : ", ") + key;
    }
    return list;
}
}  // namespace

const std::vector<std::string>& ParticleConfigReader::requiredKeys() {
    // Static, so the returned reference stays valid for the life of the program.
    static const std::vector<std::string> keys = {"maxParticles", "particleLifespan"};
    return keys;
}

bool ParticleConfigReader::read(const PlistValue& root, ParticleConfig& out, std::string& error) {
    if (!root.isDict()) {
        error = "the root is not a dict";
        return false;
    }
    std::string missing = missingKeys(root);
    if (!missing.empty()) {
        error = "it lacks " + missing;
        return false;
    }
    // Starts from the struct's defaults, so nothing from an earlier read in out carries over.
    ParticleConfig config;
    Keys keys(root);
    readEmitter(keys, config);
    readGravityMode(keys, config);
    readRadiusMode(keys, config);
    readLooks(keys, config);
    out = std::move(config);
    return true;
}

bool ParticleConfigReader::readText(const std::string& xml, ParticleConfig& out, std::string& error) {
    PlistValue root;
    // If parsing fails, read is not called, so the parser's error stands and out is not touched.
    // The local root can go afterwards because the config keeps no reference to it.
    return PropertyList::parse(xml, root, error) && read(root, out, error);
}

}  // namespace engine
