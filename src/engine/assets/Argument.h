#pragma once

#include <functional>
#include <string>
#include <variant>

/// What a file or an event can hand to an operation.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

/// Numbers and flags convert into each other; anything else that does not fit gives an empty `T`.
template <class T>
T ArgumentAs(const Argument& argument) {
    const auto convert = []<class Given>(const Given& given) {
        if constexpr (std::is_same_v<Given, T> || (std::is_arithmetic_v<Given> && std::is_arithmetic_v<T>))
            return static_cast<T>(given);
        else
            return T{};
    };
    return std::visit(convert, argument);
}

/// An operation of one component, found by its name.
struct NamedOperation {
    std::function<void(const Argument&)> call;
    bool takesArgument = false;
};
