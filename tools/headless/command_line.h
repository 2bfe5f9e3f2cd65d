#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// What the tools' command lines share.
namespace headless {

/// The exit status for a fault in the command line or in a script.
constexpr int kBadRequest = 2;

/// None unless the whole text is a number that fits.
template <class Number>
std::optional<Number> readWholeNumber(std::string_view text) {
    Number number{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace headless
