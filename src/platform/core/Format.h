#pragma once
// Composite formatting in the style the game's messages use: "{0}", "{1:F2}", "{0:D3}", "{0:P0}",
// "{{" and "}}" for literal braces. Booleans print as True / False; floats in their shortest form that
// reads back exactly, with at most 7 significant digits (15 for doubles).
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace fr {

using FormatArg = std::variant<bool, long long, unsigned long long, float, double, std::string>;

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);
std::string ToString(float value);
std::string ToString(double value);
inline std::string ToString(bool value) { return value ? "True" : "False"; }

template <class T>
FormatArg MakeFormatArg(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<long long>(value);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return static_cast<long long>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<unsigned long long>(value);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return value;
  } else {
    return std::string(std::string_view(value));
  }
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const FormatArg list[] = {MakeFormatArg(args)..., FormatArg(false)};
  return FormatArgs(pattern, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace fr
