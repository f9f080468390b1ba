// One linked GL ES 2 program with the engine's fixed attribute slots and uniforms.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class ShaderKind : uint8_t {
    POSITION_TEXTURE_COLOR,
    POSITION_COLOR,
    POSITION_TEXTURE,
    // Position-texture-colour that discards fragments at or below a threshold (clipping stencils).
    POSITION_TEXTURE_COLOR_ALPHA_TEST,
    // Position-texture times the colour's alpha alone: batches whose vertex colours are all white
    // at some opacity (premultiplied: r = g = b = a). One float to interpolate per fragment, not four.
    POSITION_TEXTURE_OPACITY,
};
constexpr int SHADER_KIND_COUNT = 5;

class ShaderProgram {
public:
    // Attribute slots every program binds.
    static constexpr uint32_t POSITION = 0;
    static constexpr uint32_t COLOR = 1;
    static constexpr uint32_t TEX_COORD = 2;

    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Compiles and links; on failure error holds the GL log.
    bool build(ShaderKind kind, std::string* error);
    void use() const;
    // Column-major 4 x 4.
    void setMatrix(const float* matrix) const;
    void setAlphaThreshold(float threshold) const;
    ShaderKind getKind() const { return _kind; }
    bool usesColor() const;
    bool usesTexture() const;

private:
    uint32_t _program = 0;
    int _matrixLocation = -1;
    int _textureLocation = -1;
    int _thresholdLocation = -1;
    ShaderKind _kind = ShaderKind::POSITION_TEXTURE_COLOR;
};

}  // namespace engine
