#pragma once

#include <stdexcept>
#include <string>

// A cell text that does not convert into its column's type. what() is the full text shown in the table
// error: the error's name, then the reason.
class CellConversionError : public std::invalid_argument {
public:
    explicit CellConversionError(const std::string& reason)
        : std::invalid_argument("CellConversionError: " + reason) {}
};
