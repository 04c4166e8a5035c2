/*
 * Reads, writes and steps through UTF-8. A character runs from one byte to the next that is not a
 * continuation byte, and Next, Previous and Length all rest on that test. TakeFirst cuts with Next
 * before it decodes, so a broken sequence is removed whole and yields one REPLACEMENT.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Utf8::TakeFirst(std::string_view& text) {
    const std::string_view bytes = text.substr(0, Next(text, 0));
    text.remove_prefix(bytes.size());

    const auto lead = static_cast<unsigned char>(bytes.front());
    const size_t announced = std::countl_one(lead);
    if (announced == 0)
        return lead;
    // A front byte that is itself a continuation announces 1.
    if (announced == 1 || announced > 4 || announced != bytes.size())
        return REPLACEMENT;

    // For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = lead & (0x7F >> announced);
    for (const char byte : bytes.substr(1))
        code = code << 6 | (byte & 0x3F);
    return code;
}

std::string Utf8::Encode(char32_t code) {
    if (code < 0x80)
        return {static_cast<char>(code)};
    const size_t length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    for (size_t i = length - 1; i > 0; --i, code >>= 6)
        bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    // The cast keeps the low byte: for length 2, 0xFF00 >> 2 ends in 0xC0.
    bytes[0] = static_cast<char>(0xFF00 >> length | code);
    return bytes;
}

size_t Utf8::Previous(std::string_view text, size_t offset) {
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

size_t Utf8::Next(std::string_view text, size_t offset) {
    while (offset < text.size() && ++offset < text.size() && IsContinuation(text[offset])) {
    }
    return offset;
}

size_t Utf8::Length(std::string_view text) {
    return text.size() - std::ranges::count_if(text, IsContinuation);
}
