#pragma once

/// Owns one OpenGL object, made when it is first asked for.
class GpuName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GpuName(Kind kind) : mKind(kind) {}
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName();

    bool Exists() const { return mName != 0; }
    unsigned Get() const;

private:
    Kind mKind;
    mutable unsigned mName = 0;
};
