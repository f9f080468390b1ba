// The GL objects one renderer owns: textures uploaded on first use and on change, render-target
// buffers, and deletions deferred until the renderer's context is current.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/PixelBytes.h"

namespace engine {

class GLContext;
class RenderTarget;
class Texture2D;

class GLResources {
public:
    // Registers with the texture release hook. The context must be current.
    GLResources();
    // Deletes every GL object still owned. The context must be current.
    ~GLResources();
    GLResources(const GLResources&) = delete;
    GLResources& operator=(const GLResources&) = delete;

    // A number no other live or past renderer uses; render targets remember their owner by it.
    uint64_t getId() const { return _id; }
    // Binds to texture unit 0, uploading first when new or changed. False when the texture holds no
    // picture (nothing should be drawn with it).
    bool bind(Texture2D* texture);
    // A 1 x 1 white texture, for untextured geometry drawn by a textured shader.
    void bindWhite();
    // Creates the GL side of a render target when it has none from this renderer. False on failure.
    bool prepareTarget(RenderTarget* target);
    // Runs the deletions queued since the last call. The context must be current.
    void deletePending();
    size_t getTextureCount() const { return _owners.size(); }
    // Depth-stencil buffers the targets that share one use (one per target size).
    size_t getSharedDepthStencilCount() const { return _sharedDepthStencils.size(); }
    // Pictures uploaded since the renderer began (a render target's first set-up uploads none).
    uint64_t getUploadCount() const { return _uploads; }

    // Called when a render target dies; deletion waits for its renderer's next drawing.
    static void releaseTarget(uint64_t ownerId, uint32_t framebuffer, uint32_t renderbuffer);

private:
    static void onTextureReleased(const Texture2D* texture, uint32_t glName);
    static bool onPixelsWanted(const Texture2D* texture, PixelBytes& pixels);
    // Reads one of this renderer's textures back (its context made current for the time).
    bool readBack(const Texture2D* texture, PixelBytes& pixels);
    bool owns(const Texture2D* texture) const;
    uint32_t create(Texture2D* texture);
    void upload(Texture2D* texture);
    void applyParameters(const Texture2D* texture);
    // The renderbuffer of target's depth and stencil: the shared one of its size or one of its own.
    uint32_t depthStencilFor(const RenderTarget* target, bool* own);

    struct SharedDepthStencil {
        int width;
        int height;
        uint32_t renderbuffer;
    };

    uint64_t _id;
    // Current when this was made: where its textures live.
    GLContext* _context;
    std::unordered_map<uint32_t, const Texture2D*> _owners;
    std::vector<uint32_t> _deadTextures;
    std::vector<uint32_t> _deadFramebuffers;
    std::vector<uint32_t> _deadRenderbuffers;
    std::vector<SharedDepthStencil> _sharedDepthStencils;
    uint32_t _white = 0;
    uint64_t _uploads = 0;
};

}  // namespace engine
