#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One field of a saved record. The widths are kept apart (an int32 never comes back as an int64 or a double),
// so a reader asking for the wrong type learns it instead of getting a silently converted number.
using SaveScalar = std::variant<int32_t, int64_t, double, bool, std::string>;

template <typename T, typename Variant>
struct IsAlternativeOf : std::false_type {};
template <typename T, typename... Alternatives>
struct IsAlternativeOf<T, std::variant<Alternatives...>>
    : std::bool_constant<(std::same_as<T, Alternatives> || ...)> {};

// The C++ types a record field can hold, exactly (no conversions, so `long long` or `size_t` do not compile).
template <typename T>
concept SaveScalarType = IsAlternativeOf<T, SaveScalar>::value;

}  // namespace platform
