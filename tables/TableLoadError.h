#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A content error found while a table loads: a cell that does not convert, a missing column, a short row, a
// repeated key or a record that does not fit the other tables. It stops the start-up at the table stage, so
// the message names the table's resource path and the data row (counted from 0, the header not counted).
class TableLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The message of a cell that does not convert into its column; `col` is the column's position in the
    // record's column list, not its header index.
    static TableLoadError Conversion(std::string_view parserName, std::string_view path, std::size_t row,
                                     std::size_t col, std::string_view value, std::string_view propertyName,
                                     std::string_view conversionError);

    // Any other problem of one data row.
    static TableLoadError AtRow(std::string_view path, std::size_t row, std::string_view problem);
};
