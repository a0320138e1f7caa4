#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// The member names of an enumeration that table cells may name, with their values. Each table enumeration
// specialises it with `typeName` and `members`, so a cell can be read by name or by value and a wrong one
// reported by the enumeration's name.
template <typename E>
struct EnumNames;

template <typename E, std::size_t N>
using EnumMemberList = std::array<std::pair<std::string_view, E>, N>;
