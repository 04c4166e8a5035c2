#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/GpuName.h"

/// A picture that shaders can read, filtered and clamped at its edges. Its coordinates count from the bottom left.
class Texture {
public:
    enum class Format { Rgba, Red };

    /// Starts out transparent black. Each of the `levels` is half the size of the one before.
    explicit Texture(Int2 size, Format format = Format::Rgba, int levels = 1);

    Int2 Size() const { return mSize; }

    /// Fills a part of the first level from tightly packed rows, the bottom one first.
    void Write(PixelRect rect, std::span<const std::uint8_t> bytes);

    /// Fills a part of every level. Its place and size should stay whole when halved for each.
    void Write(Int2 origin, const Bitmap& bitmap);

    void Bind(int unit = 0) const;

private:
    friend class RenderTarget;

    void Allocate() const;
    void WriteLevel(int level, PixelRect rect, const void* bytes) const;

    GpuName mName{GpuName::Kind::Texture};
    Int2 mSize;
    Format mFormat;
    int mLevels;
};
