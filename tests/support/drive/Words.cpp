/*
 * Cuts a script line into words and numbers by shrinking a view from the left. Each read trims
 * what remains, so an empty mRest means that only spaces were left. The view owns nothing: the
 * line must outlive its Words.
 */
#include "support/drive/Words.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace {

constexpr std::string_view SPACES = " \t\r";
constexpr double LARGEST_NUMBER = 1e7;
constexpr int LARGEST_SIDE = 8192;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(SPACES);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

}  // namespace

Words::Words(std::string_view line) : mRest(Trimmed(line)) {}

std::string Words::Word() {
    // Rest() empties mRest, so its view is kept first. From "a 3 4" this takes "a" and leaves "3
    // 4".
    const std::string_view rest = mRest;
    const std::string word = Rest().substr(0, rest.find_first_of(SPACES));
    mRest = Trimmed(rest.substr(word.size()));
    return word;
}

std::string Words::Rest() {
    if (AtEnd())
        throw std::runtime_error("a word is missing");
    return std::string(std::exchange(mRest, {}));
}

double Words::Number() {
    return ToNumber(Word());
}

Vec2 Words::Point() {
    // Braces fix the order, first number first; parentheses would not.
    return Vec2{Number(), Number()};
}

double Words::ToNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // "12px" fails because `end` stops early. The range is tested as a negation so that NaN fails
    // too.
    if (error != std::errc() || end != word.end() || !(number >= 0 && number <= LARGEST_NUMBER))
        throw std::runtime_error(fmt::format("\"{}\" is not a number from 0 to {}", word, LARGEST_NUMBER));
    return number;
}

Int2 Words::ToSize(std::string_view word) {
    if (const size_t cross = word.find('x'); cross != word.npos) {
        const Int2 size(ToNumber(word.substr(0, cross)), ToNumber(word.substr(cross + 1)));
        if (size == glm::clamp(size, 1, LARGEST_SIDE))
            return size;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a size such as 540x960", word));
}
