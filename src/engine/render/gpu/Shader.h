#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/gpu/GpuName.h"

/// A GLSL ES 3.00 program, compiled when first used. One text holds both stages, each under `#ifdef VERTEX` or
/// `#ifdef FRAGMENT`; the version and the precision are put before it.
class Shader {
public:
    Shader(std::string name, std::string source);

    /// False when it does not compile, which is logged once.
    bool Use() const;

    bool Has(std::string_view uniform) const { return Compile() && mUniforms.contains(uniform); }

    // These need the shader in use. A uniform that it lacks is passed over.
    void Set(std::string_view uniform, int value) const;  ///< Also gives a sampler its texture unit.
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

    struct Uniform {
        int location = -1;
        int floats = 0;  ///< 1 to 4 for a float or a vector, otherwise 0.
        bool isTexture = false;

        void Set(Vec4 numbers) const;  ///< Takes as many as it has room for.
    };
    const std::map<std::string, Uniform, std::less<>>& Uniforms() const { return mUniforms; }

private:
    bool Compile() const;
    bool Link() const;
    bool Attach(unsigned stage, const char* define) const;
    void ListUniforms() const;
    int LocationOf(std::string_view uniform) const;

    std::string mName;
    std::string mSource;
    GpuName mProgram{GpuName::Kind::Program};
    mutable bool mIsLinked = false;
    mutable std::map<std::string, Uniform, std::less<>> mUniforms;
};
