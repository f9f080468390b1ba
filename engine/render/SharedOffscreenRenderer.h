// The renderer off-screen pictures fall back on where the director has none (headless runs):
// one EGL surfaceless context for the whole process, made on first use.
#pragma once

#include <string>

namespace engine {

class GLRenderer;
class Renderer;

// Null where EGL offers no surfaceless context (asked once; error says why on that first call).
GLRenderer* sharedOffscreenRenderer(std::string* error = nullptr);
// What render textures draw with: the director's renderer, else the shared off-screen one (may
// be null).
Renderer* pictureRenderer();

}  // namespace engine
