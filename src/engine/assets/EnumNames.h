#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace EnumNamesDetail {

inline constexpr int VALUES_SEARCHED = 100;

// The compiler writes the value into the function's signature: "[with auto VALUE = Layer::Water; ...]", or
// "(Layer)9" for a value without a name.
template <auto VALUE>
constexpr std::string_view NameOf() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("VALUE = ") + std::string_view("VALUE = ").size());
    text = text.substr(0, text.find_first_of(";]"));
    return text.starts_with('(') ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class Enum, int... VALUES>
constexpr auto NamesOf(std::integer_sequence<int, VALUES...>) {
    return std::array{NameOf<static_cast<Enum>(VALUES)>()...};
}

template <class Enum>
inline constexpr auto NAMES = NamesOf<Enum>(std::make_integer_sequence<int, VALUES_SEARCHED>());

}  // namespace EnumNamesDetail

/// An enumerator's name as written in the code; empty if it has none. For an `enum class` with values in 0..99.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNamesDetail::VALUES_SEARCHED ? EnumNamesDetail::NAMES<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int value = 0; value < EnumNamesDetail::VALUES_SEARCHED && !name.empty(); ++value)
        if (EnumNamesDetail::NAMES<Enum>[value] == name)
            return static_cast<Enum>(value);
    return std::nullopt;
}
