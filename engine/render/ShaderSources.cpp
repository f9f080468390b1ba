/*
 * Holds the GLSL text of the vertex and fragment stages and pairs them by shader kind. Each vertex
 * stage maps a_position through u_matrix and passes on the varyings its fragment stage reads, so
 * the two must agree on names and types. The alpha test reuses the vertex stage of the plain
 * textured, coloured kind.
 */
#include "engine/render/ShaderSources.h"

namespace engine {

namespace {

// Positions may carry z (the grid's folds); other draws leave it 0.
const char* const positionTextureColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_matrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const positionTextureColorFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// The test uses the texel's alpha times the vertex alpha: 0.8 at opacity 0.5 gives 0.4, which a
// threshold of 0.5 discards. An alpha equal to the threshold goes too. A discarded fragment leaves
// the stencil unmarked.
const char* const alphaTestFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) {
        discard;
    }
    gl_FragColor = color;
}
)";

// Passes on only the alpha of a_color, so it suits vertices whose four channels are equal.
const char* const positionTextureOpacityVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying lowp float v_opacity;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_matrix * a_position;
    v_opacity = a_color.a;
    v_texCoord = a_texCoord;
}
)";

const char* const positionTextureOpacityFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp float v_opacity;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_opacity;
}
)";

const char* const positionColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_matrix;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_matrix * a_position;
    v_color = a_color;
}
)";

const char* const positionColorFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

const char* const positionTextureVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_matrix * a_position;
    v_texCoord = a_texCoord;
}
)";

// Outputs the texel as it is; vertex colour and opacity have no effect here.
const char* const positionTextureFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

}  // namespace

// The pointers refer to string literals, so they stay valid for the whole run and nobody frees
// them.
ShaderSource shaderSource(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::POSITION_COLOR:
            return {positionColorVertex, positionColorFragment};
        case ShaderKind::POSITION_TEXTURE:
            return {positionTextureVertex, positionTextureFragment};
        case ShaderKind::POSITION_TEXTURE_COLOR_ALPHA_TEST:
            return {positionTextureColorVertex, alphaTestFragment};
        case ShaderKind::POSITION_TEXTURE_OPACITY:
            return {positionTextureOpacityVertex, positionTextureOpacityFragment};
        // Leaves the switch for the return below, which also serves a value outside the enum.
        case ShaderKind::POSITION_TEXTURE_COLOR:
            break;
    }
    return {positionTextureColorVertex, positionTextureColorFragment};
}

}  // namespace engine
