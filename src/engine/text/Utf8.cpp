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
    if (announced == 1 || announced > 4 || announced != bytes.size())
        return REPLACEMENT;

    char32_t code = lead & (0x7F >> announced);
    for (const char byte : bytes.substr(1))
        code = code << 6 | (byte & 0x3F);
    return code;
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
