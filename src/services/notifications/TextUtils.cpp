/*
 * Filters UTF-8 text one code point at a time and keeps or drops each one whole, so the result is
 * still made of complete sequences.
 */
#include "services/notifications/TextUtils.h"

#include "engine/text/Utf8.h"

namespace {

constexpr char32_t MIN_SURROGATE = 0xD800;
constexpr char32_t MAX_SURROGATE = 0xDFFF;
constexpr char32_t EMOJI_STYLE_SELECTOR = 0xFE0F;
constexpr char32_t LAST_OF_BASIC_PLANE = 0xFFFF;

// The range is one wide block, so plain symbols in it, such as the arrow U+2192, go as well.
bool isEmojisCodePoint(char32_t ch) {
    return ch == 0xA0 || ch == 0xAE || (ch >= 0x203C && ch <= 0x3299);
}

bool isZWJ(char32_t codePoint) {
    return codePoint == 0x200D;
}

bool isCharacterSurrogate(char32_t ch) {
    return ch >= MIN_SURROGATE && ch <= MAX_SURROGATE;
}

}  // namespace

std::string TextUtils::RemoveEmoji(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        // The bytes have to be taken before TakeFirst, which moves the text on past them.
        const std::string_view bytes = text.substr(0, Utf8::Next(text, 0));
        const char32_t ch = Utf8::TakeFirst(text);
        if (!isEmojisCodePoint(ch) && !isZWJ(ch) && !isCharacterSurrogate(ch) && ch != EMOJI_STYLE_SELECTOR &&
            ch <= LAST_OF_BASIC_PLANE)
            kept += bytes;
    }
    return kept;
}
