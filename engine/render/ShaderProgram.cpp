/*
 * Turns a shader kind into a linked GL program and sets its uniforms. build fetches the sources,
 * compiles both stages, fixes the attribute slots, links and then looks up the uniforms. Uniform
 * setters act on whichever program is current, so use must come before setMatrix and
 * setAlphaThreshold. All of it needs a current GL context, the destructor included once a program
 * exists.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include "engine/render/ShaderSources.h"

namespace engine {

namespace {

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing null. At least one character is allocated, so
    // &text[0] is a valid address even when there is no log.
    std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, &text[0]);
    return text;
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, &text[0]);
    return text;
}

// Returns 0 on failure, which GL never uses as a shader name, so callers can test the result
// directly. The log is read before the shader is deleted.
GLuint compile(GLenum type, const char* source, std::string* error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error)
            *error = "shader compile: " + shaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (_program) {
        glDeleteProgram(_program);
    }
}

bool ShaderProgram::build(ShaderKind kind, std::string* error) {
    _kind = kind;
    ShaderSource source = shaderSource(kind);
    GLuint vertex = compile(GL_VERTEX_SHADER, source.vertex, error);
    // The fragment stage is skipped when the vertex stage failed, so error keeps the first log.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, source.fragment, error) : 0;
    if (!fragment) {
        if (vertex)
            glDeleteShader(vertex);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    // Slots take effect at link time, so they are bound before it. Binding a name the shader lacks
    // is harmless, such as a_texCoord in POSITION_COLOR.
    glBindAttribLocation(_program, POSITION, "a_position");
    glBindAttribLocation(_program, COLOR, "a_color");
    glBindAttribLocation(_program, TEX_COORD, "a_texCoord");
    glLinkProgram(_program);
    // GL only marks attached shaders for deletion; they go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error)
            *error = "program link: " + programLog(_program);
        // The failed program stays in _program, and the destructor deletes it.
        return false;
    }
    _matrixLocation = glGetUniformLocation(_program, "u_matrix");
    _textureLocation = glGetUniformLocation(_program, "u_texture");
    _thresholdLocation = glGetUniformLocation(_program, "u_alphaThreshold");
    // glUniform1i writes to the current program, hence the use first. The sampler is set to
    // texture unit 0 once and keeps it, and the program is left bound on return.
    glUseProgram(_program);
    if (_textureLocation >= 0) {
        glUniform1i(_textureLocation, 0);
    }
    return true;
}

void ShaderProgram::use() const { glUseProgram(_program); }

// OpenGL ES 2 accepts only GL_FALSE for transpose, so the matrix must arrive column-major.
void ShaderProgram::setMatrix(const float* matrix) const { glUniformMatrix4fv(_matrixLocation, 1, GL_FALSE, matrix); }

// Only the alpha-test shader declares this uniform; for the others the location is -1 and the call
// does nothing.
void ShaderProgram::setAlphaThreshold(float threshold) const {
    if (_thresholdLocation >= 0) {
        glUniform1f(_thresholdLocation, threshold);
    }
}

bool ShaderProgram::usesColor() const { return _kind != ShaderKind::POSITION_TEXTURE; }

bool ShaderProgram::usesTexture() const { return _kind != ShaderKind::POSITION_COLOR; }

}  // namespace engine
