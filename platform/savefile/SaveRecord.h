#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/OrderedMap.h"
#include "platform/savefile/SaveScalar.h"

namespace platform {

// A small set of named, typed fields: how a table record or an owned item travels through the save file.
// Fields keep the order they were first set in, so the file reads the same way every time it is written.
class SaveRecord {
public:
    using Fields = OrderedMap<std::string, SaveScalar>;

    template <SaveScalarType T>
    void Set(const std::string& field, T value) {
        _fields.insert_or_assign(field, SaveScalar(std::in_place_type<T>, std::move(value)));
    }
    // Without it a string literal would not match any field type.
    void Set(const std::string& field, const char* value) { Set(field, std::string(value)); }

    // The field's value, or nothing when the record lacks the field or holds it with another type.
    template <SaveScalarType T>
    std::optional<T> Get(const std::string& field) const {
        const SaveScalar* value = _fields.find(field);
        if (value == nullptr) return std::nullopt;
        const T* typed = std::get_if<T>(value);
        return typed != nullptr ? std::optional<T>(*typed) : std::nullopt;
    }

    bool Has(const std::string& field) const { return _fields.contains(field); }
    const Fields& AllFields() const { return _fields; }

private:
    Fields _fields;
};

}  // namespace platform
