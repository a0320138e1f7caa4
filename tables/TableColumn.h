#pragma once

#include <string_view>

#include "tables/CellConverter.h"

// One loadable column of a record class: the header cell it is read from and a setter that converts the
// cell text into the field. Record classes list their columns with Of<&Record::field>("field").
template <typename TRecord>
struct TableColumn {
    std::string_view name;
    void (*set)(TRecord& record, std::string_view text);

    template <auto Member>
    static constexpr TableColumn Of(std::string_view columnName) {
        return {columnName, [](TRecord& record, std::string_view text) {
                    using Field = std::remove_cvref_t<decltype(record.*Member)>;
                    record.*Member = CellConverter::To<Field>(text);
                }};
    }
};
