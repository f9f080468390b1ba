// A picture in memory, ready to be drawn: size, RGBA8 pixels and sampling parameters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/PixelBytes.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    enum class Filter { NEAREST, LINEAR };
    enum class Wrap { CLAMP, REPEAT };

    Texture2D() = default;
    ~Texture2D() override;
    // Takes a copy of the image's pixels.
    bool initWithImage(const Image* image);
    bool initWithData(const uint8_t* rgba, int width, int height, bool premultiplied);
    // Decodes PNG bytes straight into the texture's pixels, premultiplied; on failure the texture
    // is left as it was and error tells why.
    bool initWithPng(const uint8_t* data, size_t size, std::string& error);
    // Takes width x height RGBA8 pixels as they are.
    void initWithPixels(PixelBytes pixels, int width, int height, bool premultiplied);
    // A texture a render target draws into: its pixels live on the GPU only (getPixels is empty),
    // premultiplied, rows from the bottom as GL draws them.
    bool initAsRenderTarget(int width, int height);
    bool isRenderTarget() const { return _renderTarget; }
    // A picture packed on an atlas page: its own size and name, its pixels the page's at (x, y).
    // It keeps the page alive; the renderer draws it from the page.
    bool initAsRegion(Texture2D* page, int x, int y, int width, int height);
    // The page of a region, null for a texture of its own.
    Texture2D* getPage() const { return _page; }
    int getPageX() const { return _pageX; }
    int getPageY() const { return _pageY; }
    // The texture the renderer binds: the page of a region, else this one.
    Texture2D* getDrawnTexture() { return _page ? _page : this; }
    // A page's opaque white spot, so untextured quads can be drawn in the page's batch; -1 when none.
    void setWhiteTexel(float u, float v) {
        _whiteU = u;
        _whiteV = v;
    }
    bool hasWhiteTexel() const { return _whiteU >= 0; }
    float getWhiteU() const { return _whiteU; }
    float getWhiteV() const { return _whiteV; }
    // The RGBA8 texel at (x, y) from the top-left, on the page for a region; null without pixels
    // in memory or outside the picture.
    const uint8_t* texelAt(int x, int y) const;

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    // The pixels, rows from the top. Released ones are read back from the GPU first.
    const PixelBytes& getPixels() const;
    // A file's picture (a named texture) needs no CPU copy once the GPU holds it: the renderer
    // releases it after uploading, and the next reader of getPixels gets it back from there. Made
    // textures keep theirs (their makers change them).
    bool canReleasePixels() const { return !_name.empty() && !_renderTarget && !_pixels.empty(); }
    void releasePixels();
    bool hasReleasedPixels() const { return _pixelsReleased; }
    // Whether a picture is there to draw, in memory or on the GPU.
    bool holdsPixels() const;
    // The name the texture cache knows it by (the file name), empty for made textures.
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    // True for the checker shown in place of a missing picture.
    bool isStandIn() const { return _standIn; }
    void setStandIn(bool standIn) { _standIn = standIn; }

    Filter getFilter() const { return _filter; }
    void setFilter(Filter filter) {
        _filter = filter;
        _revision = nextRevision();
    }
    Wrap getWrap() const { return _wrap; }
    void setWrap(Wrap wrap) {
        _wrap = wrap;
        _revision = nextRevision();
    }
    void setAliasTexParameters() { setFilter(Filter::NEAREST); }
    void setAntiAliasTexParameters() { setFilter(Filter::LINEAR); }

    // Changes on every change the renderer must upload again; no two textures share one, so a
    // revision also tells a texture from another made at the same address.
    uint64_t getRevision() const { return _revision; }
    // The GPU side, owned by the renderer.
    uint32_t getGLName() const { return _glName; }
    void setGLName(uint32_t name, uint64_t uploadedRevision) {
        _glName = name;
        _uploadedRevision = uploadedRevision;
    }
    uint64_t getUploadedRevision() const { return _uploadedRevision; }
    // Lets the renderer free the GPU side when the texture dies.
    using ReleaseHook = void (*)(const Texture2D* texture, uint32_t glName);
    static void setReleaseHook(ReleaseHook hook);
    // Lets the renderer give released pixels back.
    using RestoreHook = bool (*)(const Texture2D* texture, PixelBytes& pixels);
    static void setRestoreHook(RestoreHook hook);

private:
    static uint64_t nextRevision();

    int _width = 0;
    int _height = 0;
    bool _premultiplied = false;
    bool _standIn = false;
    bool _renderTarget = false;
    mutable bool _pixelsReleased = false;
    mutable PixelBytes _pixels;
    Texture2D* _page = nullptr;
    int _pageX = 0;
    int _pageY = 0;
    float _whiteU = -1;
    float _whiteV = -1;
    std::string _name;
    Filter _filter = Filter::LINEAR;
    Wrap _wrap = Wrap::CLAMP;
    uint64_t _revision = nextRevision();
    uint32_t _glName = 0;
    uint64_t _uploadedRevision = 0;
};

}  // namespace engine
