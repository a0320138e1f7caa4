#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "tables/CellConversionError.h"
#include "tables/EnumNames.h"

// Reads one table cell as a column's type. Numbers, bools and enumeration members may be surrounded by
// blanks (designers pad columns to line them up); text columns take the cell exactly as written.
// A cell that does not convert raises CellConversionError.
class CellConverter {
public:
    // A decimal 32-bit integer with an optional sign; a value outside the 32-bit range fails.
    static int32_t ToInt32(std::string_view text);

    // "True" or "False" in any letter case.
    static bool ToBool(std::string_view text);

    // A member by its exact name, or by its value when the text starts with a digit or a sign. A value no
    // member has fails: a mistyped number must not load as a kind that does not exist.
    template <typename E>
    static E ToEnum(std::string_view text) {
        const std::string_view trimmed = TrimBlanks(text);
        if (StartsLikeNumber(trimmed)) return EnumByValue<E>(trimmed);
        for (const auto& [name, member] : EnumNames<E>::members) {
            if (name == trimmed) return member;
        }
        throw CellConversionError("\"" + std::string(text) + "\" is not a member of " +
                                  std::string(EnumNames<E>::typeName));
    }

    template <typename T>
    static T To(std::string_view text) {
        if constexpr (std::is_enum_v<T>) {
            return ToEnum<T>(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            return ToBool(text);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return ToInt32(text);
        } else {
            static_assert(std::is_same_v<T, std::string>, "no table cell converts to this column type");
            return std::string(text);
        }
    }

    static std::string_view TrimBlanks(std::string_view text);

private:
    static bool StartsLikeNumber(std::string_view trimmed);

    template <typename E>
    static E EnumByValue(std::string_view trimmed) {
        int32_t value = 0;
        try {
            value = ToInt32(trimmed);
        } catch (const CellConversionError&) {
            throw CellConversionError("\"" + std::string(trimmed) + "\" is not a member of " +
                                      std::string(EnumNames<E>::typeName));
        }
        for (const auto& entry : EnumNames<E>::members) {
            if (static_cast<int32_t>(entry.second) == value) return entry.second;
        }
        throw CellConversionError(std::to_string(value) + " is not the value of a member of " +
                                  std::string(EnumNames<E>::typeName));
    }
};
