/*
 * Reads hex text into one 32-bit number, red in the top byte, and splits that into channels.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping early means bad text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits mean opaque: ff8000 becomes ff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    return From(Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f);
}
