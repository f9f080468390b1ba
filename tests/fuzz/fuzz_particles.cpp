// Feeds arbitrary bytes to the particle-file reader, decodes any embedded picture, then runs and
// draws the effect for a few frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/particles/ParticleConfigReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    ParticleConfig config;
    std::string error;
    // Rejected input ends here, before a particle system exists.
    if (!ParticleConfigReader::readText(std::string(reinterpret_cast<const char*>(data), size), config, error))
        return 0;
    // The result of the decoding is not looked at: a picture that fails to decode does not stop
    // the effect from being played.
    if (!config.textureImageData.empty()) {
        Image image;
        ParticleTexture::decodeEmbedded(config.textureImageData, image, error);
    }
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    NullRenderer renderer;
    // Twenty steps of 1/60 s play a third of a second. Each update is followed by a draw, so every
    // state reached is also drawn.
    for (int frame = 0; frame < 20; ++frame) {
        system->update(1.0f / 60.0f);
        system->draw(&renderer, AffineTransform::IDENTITY, 200);
    }
    AutoreleasePool::getInstance().clear();
    return 0;
}
