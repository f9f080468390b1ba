// The renderer off-screen pictures fall back on where the director has none (headless runs):
// one EGL surfaceless context for the whole process, made on first use or prepared ahead.
#pragma once

#include <string>

namespace engine {

class GLRenderer;
class Renderer;

// Starts making it in the background (BackgroundTask): the context, the shader programs and one
// small drawing of each kind (llvmpipe compiles its shaders on the first drawing that needs them),
// so the first photo or snapshot does not pay for them. The first use waits for it. Does nothing
// once made or started, nor where the platform has no threads.
void prepareSharedOffscreenRenderer();
// Waits for a preparation still going (before the process ends: the driver's exit handlers must not
// run while it works).
void waitForSharedOffscreenRenderer();
// Null where EGL offers no surfaceless context (asked once; error says why on that first call).
GLRenderer* sharedOffscreenRenderer(std::string* error = nullptr);
// What render textures draw with: the director's renderer, else the shared off-screen one (may
// be null).
Renderer* pictureRenderer();

}  // namespace engine
