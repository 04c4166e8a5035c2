/*
 * Compiles one text into a vertex and a fragment stage, links them and lists the uniforms by name.
 * The work is put off until Use or Has first needs it, and its outcome is remembered, even when it
 * fails. Setters look a uniform up in that list and write to the program in use, so Use comes
 * before them. The compiled state is mutable because it is built behind const methods.
 */
#include "engine/render/gpu/Shader.h"

#include <array>

#include <GLES3/gl3.h>

#include "platform/Log.h"

namespace {

using Message = std::array<char, 1024>;

// Matrices, samplers and integers give 0, which Uniform::Set takes as a sign to do nothing.
int FloatsIn(GLenum type) {
    switch (type) {
        case GL_FLOAT: return 1;
        case GL_FLOAT_VEC2: return 2;
        case GL_FLOAT_VEC3: return 3;
        case GL_FLOAT_VEC4: return 4;
        default: return 0;
    }
}

}  // namespace

void Shader::Uniform::Set(Vec4 numbers) const {
    // Indexed by the number of floats less one: a vec2 has 2, so SETTERS[1] is glUniform2fv, which
    // reads x and y and leaves z and w.
    static constexpr std::array SETTERS{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    if (floats > 0)
        SETTERS[floats - 1](location, 1, &numbers.x);
}

Shader::Shader(std::string name, std::string source) : mName(std::move(name)), mSource(std::move(source)) {}

bool Shader::Use() const {
    if (Compile())
        glUseProgram(mProgram.Get());
    return mIsLinked;
}

bool Shader::Compile() const {
    // The name exists from the first attempt on, whether or not it linked. A broken shader is thus
    // neither compiled nor logged again each frame.
    if (!mProgram.Exists())
        mIsLinked = Link();
    return mIsLinked;
}

bool Shader::Link() const {
    // Creates the name before anything can fail, which is what Compile relies on to try only once.
    const GLuint program = mProgram.Get();
    if (!Attach(GL_VERTEX_SHADER, "#define VERTEX\n") || !Attach(GL_FRAGMENT_SHADER, "#define FRAGMENT\n"))
        return false;
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        Log::Error("Shader {} does not link: {}", mName, message.data());
        return false;
    }
    ListUniforms();
    return true;
}

bool Shader::Attach(unsigned stage, const char* define) const {
    const GLuint shader = glCreateShader(stage);
    // The version must come first in GLSL, so the define follows it. The #line makes the numbers
    // in error messages count from the start of mSource instead of from these added lines.
    const std::array texts{"#version 300 es\n", define, "precision highp float;\n#line 1\n", mSource.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(mProgram.Get(), shader);
    } else {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("Shader {} does not compile: {}", mName, message.data());
    }
    // An attached shader is only marked for deletion and lives until the program lets go of it;
    // one that failed goes at once.
    glDeleteShader(shader);
    return compiled;
}

void Shader::ListUniforms() const {
    const GLuint program = mProgram.Get();
    GLint count = 0;
    // Active uniforms are those the linked program uses. One that is declared but has no effect
    // may be absent, and then Has returns false for it.
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Message name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &length, &type, name.data());
        mUniforms[name.data()] = {glGetUniformLocation(program, name.data()), FloatsIn(type), type == GL_SAMPLER_2D};
    }
}

int Shader::LocationOf(std::string_view uniform) const {
    const auto found = mUniforms.find(uniform);
    // OpenGL silently ignores a write to location -1, so setters need no check for a missing
    // uniform.
    return found == mUniforms.end() ? -1 : found->second.location;
}

void Shader::Set(std::string_view uniform, int value) const {
    glUniform1i(LocationOf(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) const {
    glUniform1f(LocationOf(uniform), value);
}

void Shader::Set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(LocationOf(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(LocationOf(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(LocationOf(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const Mat4& value) const {
    // Matrices are stored by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(LocationOf(uniform), 1, GL_FALSE, &value[0].x);
}
