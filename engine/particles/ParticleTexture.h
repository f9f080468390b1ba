// The picture of a particle effect: a file beside the particle file or in the pack, else the
// picture embedded in the file.
#pragma once

#include <string>

namespace engine {

class Image;
class Texture2D;
struct ParticleConfig;

class ParticleTexture {
public:
    // Embedded pictures wider or taller than this are refused: particle pictures are small,
    // and a few bytes of a hostile file must not claim gigabytes.
    static constexpr int MAX_EMBEDDED_SIDE = 4096;

    // The texture for an effect read from plistPath (the particle file's full path). Prefers the
    // named file, looked up only when its name stays inside the pack; without one, decodes the
    // embedded picture (cached). Neither gives the checker and one "missing" line; a file that
    // names no picture and embeds none gives null.
    static Texture2D* load(const ParticleConfig& config, const std::string& plistPath);

    // Decodes textureImageData: base64, then gzip or zlib when so marked, then a PNG.
    static bool decodeEmbedded(const std::string& base64, Image& image, std::string& error);

    // The file an effect's named picture is read from (fileName as the effect names it, plistPath
    // the particle file's full path), or empty when there is none in the pack.
    static std::string findNamedFile(const std::string& fileName, const std::string& plistPath);

private:
    static Texture2D* loadEmbedded(const ParticleConfig& config, const std::string& plistPath);
};

}  // namespace engine
