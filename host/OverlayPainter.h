// Draws the host's stand-in panels with OpenGL ES 2: filled rectangles and pixel-font text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace host {

class OverlayPainter {
public:
    OverlayPainter() = default;
    ~OverlayPainter();
    OverlayPainter(const OverlayPainter&) = delete;
    OverlayPainter& operator=(const OverlayPainter&) = delete;

    // Needs the window's GL context current; false when the shader cannot be built.
    bool init();
    // Starts a frame over a viewport of this many pixels (origin bottom-left).
    void begin(int width, int height);
    void fillRect(const engine::Rect& rect, const engine::Color4B& color);
    // Text centred on a point; scale is the size of one font pixel.
    void text(const std::string& text, float centreX, float centreY, float scale, const engine::Color4B& color);
    // Draws what was queued, blended over the frame.
    void end();

private:
    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;
    };

    unsigned _program = 0;
    int _viewportUniform = -1;
    int _width = 0;
    int _height = 0;
    std::vector<Vertex> _vertices;
};

}  // namespace host
