// The GLSL ES 1.00 sources of the engine's shaders.
#pragma once

#include "engine/render/ShaderProgram.h"

namespace engine {

struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

ShaderSource shaderSource(ShaderKind kind);

}  // namespace engine
