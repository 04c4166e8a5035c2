#include "services/notifications/TextUtils.h"

#include <algorithm>
#include <bit>

namespace {

constexpr char32_t MIN_SURROGATE = 0xD800;
constexpr char32_t MAX_SURROGATE = 0xDFFF;
constexpr char32_t EMOJI_STYLE_SELECTOR = 0xFE0F;
constexpr char32_t LAST_OF_BASIC_PLANE = 0xFFFF;

bool isEmojisCodePoint(char32_t ch) {
    return ch == 0xA0 || ch == 0xAE || (ch >= 0x203C && ch <= 0x3299);
}

bool isZWJ(char32_t codePoint) {
    return codePoint == 0x200D;
}

bool isCharacterSurrogate(char32_t ch) {
    return ch >= MIN_SURROGATE && ch <= MAX_SURROGATE;
}

char32_t Decode(std::string_view bytes) {
    char32_t code = static_cast<unsigned char>(bytes.front()) & (bytes.size() == 1 ? 0x7F : 0x7F >> bytes.size());
    for (const char next : bytes.substr(1))
        code = code << 6 | (next & 0x3F);
    return code;
}

}  // namespace

std::string TextUtils::RemoveEmoji(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const std::string_view bytes =
            text.substr(0, std::max(1, std::countl_one(static_cast<unsigned char>(text[0]))));
        const char32_t ch = Decode(bytes);
        if (!isEmojisCodePoint(ch) && !isZWJ(ch) && !isCharacterSurrogate(ch) && ch != EMOJI_STYLE_SELECTOR &&
            ch <= LAST_OF_BASIC_PLANE)
            kept += bytes;
        text.remove_prefix(bytes.size());
    }
    return kept;
}
