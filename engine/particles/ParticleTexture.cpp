#include "engine/particles/ParticleTexture.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/base/Base64.h"
#include "engine/base/Inflate.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PackName.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// An embedded picture of MAX_EMBEDDED_SIDE squared, with room for PNG's own overhead.
constexpr size_t kMaxInflated =
    size_t(ParticleTexture::MAX_EMBEDDED_SIDE) * ParticleTexture::MAX_EMBEDDED_SIDE * 4 + 65536;

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Accepts both separators, since exported names may carry Windows paths; "art\fire.png" gives
// "fire.png".
std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

uint32_t bigEndian32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

// Reads the size from the PNG header before anything is allocated for the pixels.
bool pngSideWithinLimit(const std::vector<uint8_t>& png) {
    // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type.
    // Width therefore starts at byte 16, height at 20, and both are read by byte 24.
    constexpr size_t kHeaderEnd = 24;
    if (png.size() < kHeaderEnd)
        return true;  // too short to be a PNG; the decoder says so
    // Unsigned values keep a side with its top bit set huge instead of negative, so it fails the
    // limit.
    uint32_t width = bigEndian32(png.data() + 16), height = bigEndian32(png.data() + 20);
    return width <= uint32_t(ParticleTexture::MAX_EMBEDDED_SIDE) &&
           height <= uint32_t(ParticleTexture::MAX_EMBEDDED_SIDE);
}

bool isTiff(const std::vector<uint8_t>& bytes) {
    static const uint8_t little[4] = {0x49, 0x49, 0x2A, 0x00}, big[4] = {0x4D, 0x4D, 0x00, 0x2A};
    return bytes.size() >= 4 &&
           (std::equal(little, little + 4, bytes.begin()) || std::equal(big, big + 4, bytes.begin()));
}

Texture2D* textureFromImage(Image& image, const std::string& key) {
    // Must come before initWithImage, so that the texture is made from the multiplied pixels.
    image.premultiplyAlpha();
    auto* texture = new Texture2D();
    texture->initWithImage(&image);
    texture->setName(key);
    // Hands the reference from new to the autorelease pool, so callers must retain the texture to
    // keep it.
    texture->autorelease();
    TextureCache::getInstance()->addTexture(key, texture);
    return texture;
}
}  // namespace

bool ParticleTexture::decodeEmbedded(const std::string& base64, Image& image, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!decodeBase64(base64, bytes)) {
        error = "textureImageData is not base64";
        return false;
    }
    if (detectCompression(bytes.data(), bytes.size()) != Compression::none) {
        std::vector<uint8_t> inflated;
        // The cap of 67174400 bytes (4096 * 4096 * 4 + 65536) stops a small compressed block from
        // expanding without bound.
        if (!inflateBytes(bytes.data(), bytes.size(), inflated, kMaxInflated, error))
            return false;
        bytes.swap(inflated);
    }
    // Tested before the PNG check so that a TIFF gets its own message.
    if (isTiff(bytes)) {
        error = "embedded TIFF pictures are not supported";
        return false;
    }
    if (!PngCodec::isPng(bytes.data(), bytes.size())) {
        error = "textureImageData holds no PNG";
        return false;
    }
    // Runs after the signature check, which makes the header offsets meaningful, and before the
    // decoder allocates pixels.
    if (!pngSideWithinLimit(bytes)) {
        error = "the embedded picture is larger than " + std::to_string(MAX_EMBEDDED_SIDE) + " on a side";
        return false;
    }
    return image.initWithImageData(bytes.data(), bytes.size(), &error);
}

// Tries the particle file's own folder, then the name as given, then its last component. An empty
// result means that none matched or that the name was refused.
std::string ParticleTexture::findNamedFile(const std::string& fileName, const std::string& plistPath) {
    if (!isPackRelativeName(fileName))
        return "";
    std::string beside = besidePackFile(folderOf(plistPath), fileName);
    const FileUtils& files = FileUtils::getInstance();
    // The bare name when the pack lookup finds the same file, so sprites share the texture.
    if (!beside.empty())
        return files.fullPathForName(fileName) == beside ? fileName : beside;
    if (files.exists(fileName))
        return fileName;
    // Tools often write the folder they exported from; the pack keeps pictures by bare name.
    std::string bare = baseName(fileName);
    // Skips a bare name equal to the one just tried, and the empty one left by a trailing slash.
    // "out/fire.png" falls back to "fire.png".
    return bare != fileName && !bare.empty() && files.exists(bare) ? bare : "";
}

Texture2D* ParticleTexture::loadEmbedded(const ParticleConfig& config, const std::string& plistPath) {
    // The particle file's path is part of the key, so two effects embedding different pictures
    // under one name do not share a texture: "fx/a.plist" with "fire.png" gives
    // "fx/a.plist#fire.png".
    std::string key = plistPath + "#" + config.textureFileName;
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* cached = cache->getTextureForKey(key))
        return cached;
    Image image;
    std::string error;
    if (decodeEmbedded(config.textureImageData, image, error))
        return textureFromImage(image, key);
    std::fprintf(stderr, "tulagala: the picture embedded in %s is broken: %s\n", plistPath.c_str(), error.c_str());
    // An unnamed picture is reported under its particle file, as in "a.plist#textureImageData".
    std::string name =
        config.textureFileName.empty() ? baseName(plistPath) + "#textureImageData" : config.textureFileName;
    Texture2D* standIn = TextureCache::createMissing(name);
    cache->addTexture(key, standIn);
    return standIn;
}

Texture2D* ParticleTexture::load(const ParticleConfig& config, const std::string& plistPath) {
    std::string named = findNamedFile(config.textureFileName, plistPath);
    if (!named.empty())
        return TextureCache::getInstance()->addImage(named);
    if (!config.textureImageData.empty())
        return loadEmbedded(config, plistPath);
    // With neither a name nor data there is nothing to miss, and null makes the system draw plain
    // squares.
    if (config.textureFileName.empty())
        return nullptr;
    // A name that could leave the pack is not looked up.
    if (!isPackRelativeName(config.textureFileName))
        return TextureCache::createMissing(config.textureFileName);
    return TextureCache::getInstance()->addImage(config.textureFileName);
}

}  // namespace engine
