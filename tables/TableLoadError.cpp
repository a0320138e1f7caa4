/*
 * Builds the two message forms of a table content error. The text passed in is copied into the
 * message, so the views need to live only for the call.
 */
#include "tables/TableLoadError.h"

TableLoadError TableLoadError::Conversion(std::string_view parserName, std::string_view path, std::size_t row,
                                          std::size_t col, std::string_view value,
                                          std::string_view propertyName, std::string_view conversionError) {
    std::string message;
    message.append("[ ").append(parserName).append(".TrySetProperty() Error ] path(").append(path);
    message.append("), row(").append(std::to_string(row)).append("), col(").append(std::to_string(col));
    message.append("), Value(").append(value).append("), PropertyInfo.Name(").append(propertyName);
    message.append("), Exception.ToString(").append(conversionError).append(")");
    return TableLoadError(message);
}

// Path "CSV/questtable", row 2 and problem "short row" give "[ MTCsvParse Error ]
// path(CSV/questtable), row(2): short row".
TableLoadError TableLoadError::AtRow(std::string_view path, std::size_t row, std::string_view problem) {
    std::string message;
    message.append("[ MTCsvParse Error ] path(").append(path).append("), row(").append(std::to_string(row));
    message.append("): ").append(problem);
    return TableLoadError(message);
}
