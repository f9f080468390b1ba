/*
 * Collects coloured triangles in memory and hands them to OpenGL in a single draw call, so
 * rectangles and letters share one shader and one vertex format. Call init() once with a current
 * context, then for each frame begin(), any number of fillRect() and text() calls, and end().
 * text() has no drawing path of its own: each lit font pixel becomes a small fillRect(). Later
 * shapes cover earlier ones, since they are drawn in the order queued.
 */
#include "host/OverlayPainter.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "host/PixelFont.h"

namespace host {

namespace {

// Maps pixels to clip space, where both axes run from -1 to 1: in a viewport 800 wide, x = 0 gives
// -1, 400 gives 0 and 800 gives 1.
const char* const kVertexShader =
    "attribute vec2 a_position;\n"
    "attribute vec4 a_color;\n"
    "uniform vec2 u_viewport;\n"
    "varying vec4 v_color;\n"
    "void main() {\n"
    "  gl_Position = vec4(a_position / u_viewport * 2.0 - 1.0, 0.0, 1.0);\n"
    "  v_color = a_color;\n"
    "}\n";

const char* const kFragmentShader =
    "precision mediump float;\n"
    "varying vec4 v_color;\n"
    "void main() { gl_FragColor = v_color; }\n";

// Returns 0 on failure, after printing the log and deleting the shader; 0 is never a valid shader
// name, so init() can test for it.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "tulagala: overlay shader: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Deletes a GL object, so the context that init() used must still be current here.
OverlayPainter::~OverlayPainter() {
    if (_program) {
        glDeleteProgram(_program);
    }
}

bool OverlayPainter::init() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) {
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    // Attribute locations take effect at link time, so they are bound first; end() relies on 0 and
    // 1.
    glBindAttribLocation(_program, 0, "a_position");
    glBindAttribLocation(_program, 1, "a_color");
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(_program);
        // Zero makes end() draw nothing and the destructor skip the delete.
        _program = 0;
        return false;
    }
    _viewportUniform = glGetUniformLocation(_program, "u_viewport");
    return true;
}

void OverlayPainter::begin(int width, int height) {
    _width = width;
    _height = height;
    _vertices.clear();
}

void OverlayPainter::fillRect(const engine::Rect& r, const engine::Color4B& c) {
    float x0 = r.getMinX(), y0 = r.getMinY(), x1 = r.getMaxX(), y1 = r.getMaxY();
    // Two triangles that share the diagonal from (x0, y0) to (x1, y1).
    const Vertex corners[6] = {{x0, y0, c.r, c.g, c.b, c.a}, {x1, y0, c.r, c.g, c.b, c.a},
                               {x1, y1, c.r, c.g, c.b, c.a}, {x0, y0, c.r, c.g, c.b, c.a},
                               {x1, y1, c.r, c.g, c.b, c.a}, {x0, y1, c.r, c.g, c.b, c.a}};
    _vertices.insert(_vertices.end(), corners, corners + 6);
}

void OverlayPainter::text(const std::string& text, float centreX, float centreY, float scale,
                          const engine::Color4B& color) {
    float left = centreX - textWidthInPixels(text) * scale / 2;
    // Glyphs are 7 rows high and y grows upwards, so row 0 hangs just below this edge.
    float top = centreY + 7 * scale / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto& rows = glyphRows(text[i]);
        // Five columns and one blank make a step of 6 font pixels: at scale 2, letters start 12
        // pixels apart.
        float glyphLeft = left + static_cast<float>(i) * 6 * scale;
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (rows[static_cast<size_t>(row)] & (0x10 >> col)) {
                    fillRect(engine::Rect(glyphLeft + col * scale, top - (row + 1) * scale, scale, scale), color);
                }
            }
        }
    }
}

void OverlayPainter::end() {
    if (!_program || _vertices.empty()) {
        return;
    }
    glViewport(0, 0, _width, _height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // With no buffer bound, the pointers below are read as memory addresses, not as offsets into a
    // buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(_program);
    glUniform2f(_viewportUniform, static_cast<float>(_width), static_cast<float>(_height));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &_vertices[0].x);
    // GL_TRUE scales the bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &_vertices[0].r);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    _vertices.clear();
}

}  // namespace host
