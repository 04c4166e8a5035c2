/*
 * Keeps a colour as four floats and does its arithmetic through `Vec4`, so the operators treat
 * alpha like the other channels.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

/// sRGB with straight alpha, each channel in 0..1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color From(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }

    constexpr Vec4 Channels() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Nothing is clamped here: the sum of two opaque colours has alpha 2, and `WithAlpha` can set
    // it back.
    constexpr Color operator+(Color other) const { return From(Channels() + other.Channels()); }
    constexpr Color operator-(Color other) const { return From(Channels() - other.Channels()); }
    constexpr Color operator*(Color other) const { return From(Channels() * other.Channels()); }
    constexpr Color operator*(float factor) const { return From(Channels() * factor); }
    // Compares floats exactly, so colours that differ by a rounding error are unequal.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
// Its hidden colour is black, so a straight-alpha blend from white towards it darkens while it
// fades.
inline constexpr Color CLEAR{0, 0, 0, 0};
