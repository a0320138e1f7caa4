// The save file's encoding: UTF-8 JSON, one object
//
//   {"format": 1, "keys": {"<key>": {"type": "<type>", "value": <value>}, ...}}
//
// with the keys in the order they were first saved. Types and how their values are written:
//
//   "int32", "int64"   a JSON integer within the type's range. Integers are written and read as integers,
//                      never through a double, so every 64-bit value comes back exactly.
//   "double"           a JSON number with as many digits as it takes to come back bit for bit (500.0 stays
//                      500.0, not 500). The values JSON has no number for are the strings "NaN", "Infinity"
//                      and "-Infinity".
//   "bool", "string"   a JSON boolean, a JSON string.
//   "records_by_string", "records_by_int"
//                      an array, in the map's order, of {"key": <string or int32>, "value": <record>}. A
//                      record is an object of field name -> {"type": <one of the five types above>, "value":
//                      ...}, fields in the order they were set.
//   "ints_by_int"      an array, in the map's order, of {"key": <int32>, "value": <int32>}.
//
// Maps are arrays rather than objects because not every JSON reader keeps an object's order, and an object
// would turn number keys into text. As in a JSON object, a later entry with the same key replaces the
// earlier. Members this version does not know are ignored, so a newer game can add some; a higher "format" is
// refused because its meaning is unknown. Text that is not valid UTF-8 is written with U+FFFD in place of the
// bad bytes. The game writes one key to a line and a map one entry to a line, so a player or a developer can
// read it.
#include "platform/savefile/SaveFileCodec.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than anything the game writes (seven levels), with room to spare.
constexpr int MaxNesting = 16;

template <typename T>
constexpr const char* TypeName() {
    if constexpr (std::same_as<T, int32_t>) return "int32";
    if constexpr (std::same_as<T, int64_t>) return "int64";
    if constexpr (std::same_as<T, double>) return "double";
    if constexpr (std::same_as<T, bool>) return "bool";
    if constexpr (std::same_as<T, std::string>) return "string";
    if constexpr (std::same_as<T, RecordsByString>) return "records_by_string";
    if constexpr (std::same_as<T, RecordsByInt>) return "records_by_int";
    if constexpr (std::same_as<T, IntsByInt>) return "ints_by_int";
}

// ---- Writing ----

Json EncodeValue(int32_t value) {
    return value;
}
Json EncodeValue(int64_t value) {
    return value;
}
Json EncodeValue(bool value) {
    return value;
}
Json EncodeValue(const std::string& value) {
    return value;
}

Json EncodeValue(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

Json Typed(const char* type, Json value) {
    Json typed = Json::object();
    typed["type"] = type;
    typed["value"] = std::move(value);
    return typed;
}

template <typename Variant>
Json EncodeTyped(const Variant& variant) {
    return std::visit(
        [](const auto& value) {
            return Typed(TypeName<std::decay_t<decltype(value)>>(), EncodeValue(value));
        },
        variant);
}

Json EncodeValue(const SaveRecord& record) {
    Json fields = Json::object();
    for (const auto& [name, value] : record.AllFields()) fields[name] = EncodeTyped(value);
    return fields;
}

std::string OneLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A map is written one entry to a line, so that the file reads as a list of records.
template <typename K, typename V>
std::string EntryText(const OrderedMap<K, V>& map) {
    std::string text = OneLine(Typed(TypeName<OrderedMap<K, V>>(), Json::array()));
    if (map.empty()) return text;
    text.resize(text.size() - 2);  // reopen the list, before its "]}"
    const char* separator = "\n      ";
    for (const auto& [key, value] : map) {
        Json pair = Json::object();
        pair["key"] = EncodeValue(key);
        pair["value"] = EncodeValue(value);
        text += separator + OneLine(pair);
        separator = ",\n      ";
    }
    return text + "\n    ]}";
}

template <SaveScalarType T>
std::string EntryText(const T& value) {
    return OneLine(Typed(TypeName<T>(), EncodeValue(value)));
}

// ---- Reading ----

class MalformedSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a value sits in the file, put into words only when something there is wrong, so that reading a good
// file builds no messages.
struct Where {
    const Where* parent = nullptr;
    std::string_view words;
    std::optional<std::string_view> name = {};  // quoted after the words
    std::optional<std::size_t> index = {};

    std::string Text() const {
        std::string text = parent != nullptr ? parent->Text().append(" ") : std::string();
        text.append(words);
        if (name) text.append(" \"").append(*name).append("\"");
        if (index) text.append(" ").append(std::to_string(*index));
        return text;
    }
};

const Where TheFile{.words = "the file"};

[[noreturn]] void Refuse(const Where& where, const std::string& what) {
    throw MalformedSave(where.Text() + " " + what);
}

// nlohmann's parser keeps its own stack on the heap, but a file nested a million levels deep is still no save
// file; refusing it before parsing keeps the cost of hostile input small. Outside strings every bracket
// counts, which for valid JSON is exactly its nesting; invalid JSON fails to parse either way.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

const Json& Member(const Json& object, const char* name, const Where& where) {
    if (!object.is_object()) Refuse(where, "is not a JSON object");
    const auto found = object.find(name);
    if (found == object.end()) Refuse(where, std::string("has no \"") + name + "\"");
    return *found;
}

template <typename T>
struct Tag {};

template <std::integral T>
T DecodeValue(Tag<T>, const Json& value, const Where& where) {
    if (!value.is_number_integer()) Refuse(where, std::string("is not a whole number for ") + TypeName<T>());
    // Non-negative numbers arrive unsigned, negative ones signed; each is compared in its own type.
    const bool inRange = value.is_number_unsigned()
                             ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                             : value.get<int64_t>() >= std::numeric_limits<T>::min() &&
                                   value.get<int64_t>() <= std::numeric_limits<T>::max();
    if (!inRange) Refuse(where, std::string("is out of range for ") + TypeName<T>());
    return value.is_number_unsigned() ? static_cast<T>(value.get<uint64_t>())
                                      : static_cast<T>(value.get<int64_t>());
}

double DecodeValue(Tag<double>, const Json& value, const Where& where) {
    if (value.is_number()) return value.get<double>();
    if (value == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<double>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<double>::infinity();
    Refuse(where, "is not a number");
}

bool DecodeValue(Tag<bool>, const Json& value, const Where& where) {
    if (!value.is_boolean()) Refuse(where, "is not true or false");
    return value.get<bool>();
}

std::string DecodeValue(Tag<std::string>, const Json& value, const Where& where) {
    if (!value.is_string()) Refuse(where, "is not a string");
    return value.get<std::string>();
}

template <typename Variant>
Variant DecodeTyped(const Json& typed, const Where& where);

SaveRecord DecodeValue(Tag<SaveRecord>, const Json& value, const Where& where) {
    if (!value.is_object()) Refuse(where, "is not a record");
    SaveRecord record;
    for (const auto& item : value.items()) {
        const std::string& name = item.key();
        auto scalar =
            DecodeTyped<SaveScalar>(item.value(), Where{.parent = &where, .words = "field", .name = name});
        std::visit([&record, &name](auto&& fieldValue) { record.Set(name, std::move(fieldValue)); },
                   std::move(scalar));
    }
    return record;
}

template <typename K, typename V>
OrderedMap<K, V> DecodeValue(Tag<OrderedMap<K, V>>, const Json& value, const Where& where) {
    if (!value.is_array()) Refuse(where, "is not a list of entries");
    OrderedMap<K, V> map;
    for (std::size_t index = 0; index < value.size(); ++index) {
        const Where entry{.parent = &where, .words = "entry", .index = index};
        const Json& pair = value[index];
        K key = DecodeValue(Tag<K>{}, Member(pair, "key", entry), Where{.parent = &entry, .words = "key"});
        V mapped =
            DecodeValue(Tag<V>{}, Member(pair, "value", entry), Where{.parent = &entry, .words = "value"});
        map.insert_or_assign(key, std::move(mapped));
    }
    return map;
}

template <typename Variant, std::size_t Index = 0>
Variant DecodeAs(const std::string& type, const Json& value, const Where& where) {
    if constexpr (Index == std::variant_size_v<Variant>) {
        Refuse(where, "has the unknown type \"" + type + "\"");
    } else {
        using Alternative = std::variant_alternative_t<Index, Variant>;
        if (type == TypeName<Alternative>())
            return Variant(std::in_place_index<Index>, DecodeValue(Tag<Alternative>{}, value, where));
        return DecodeAs<Variant, Index + 1>(type, value, where);
    }
}

template <typename Variant>
Variant DecodeTyped(const Json& typed, const Where& where) {
    const Json& type = Member(typed, "type", where);
    if (!type.is_string()) Refuse(where, "has a type that is not a string");
    return DecodeAs<Variant>(type.get_ref<const std::string&>(), Member(typed, "value", where), where);
}

void CheckFormat(const Json& root) {
    const Json& format = Member(root, "format", TheFile);
    if (!format.is_number_integer()) Refuse(TheFile, "has a \"format\" that is not a whole number");
    const bool newer = format.is_number_unsigned() && format.get<uint64_t>() > SaveFileCodec::FormatVersion;
    if (newer) Refuse(TheFile, "was written by a newer version of the game (format " + format.dump() + ")");
    if (format != SaveFileCodec::FormatVersion) Refuse(TheFile, "has the unknown format " + format.dump());
}

SaveContents DecodeContents(const Json& root) {
    if (!root.is_object()) Refuse(TheFile, "is not a JSON object");
    CheckFormat(root);
    const Json& keys = Member(root, "keys", TheFile);
    if (!keys.is_object()) Refuse(Where{.words = "the file's \"keys\""}, "is not a JSON object");
    SaveContents contents;
    for (const auto& [key, typed] : keys.items())
        contents.insert_or_assign(key, DecodeTyped<SaveEntry>(typed, Where{.words = "key", .name = key}));
    return contents;
}

}  // namespace

std::string SaveFileCodec::Encode(const SaveContents& contents) {
    std::string text = "{\n  \"format\": " + std::to_string(FormatVersion) + ",\n  \"keys\": {";
    const char* separator = "\n    ";
    for (const auto& [key, entry] : contents) {
        text += separator + OneLine(key) + ": ";
        text += std::visit([](const auto& value) { return EntryText(value); }, entry);
        separator = ",\n    ";
    }
    return text + (contents.empty() ? "}\n}\n" : "\n  }\n}\n");
}

SaveFileCodec::DecodeResult SaveFileCodec::Decode(std::string_view bytes) {
    if (bytes.empty()) return {std::nullopt, "the file is empty"};
    if (NestsDeeperThan(bytes, MaxNesting))
        return {std::nullopt, "the file is nested deeper than " + std::to_string(MaxNesting) + " levels"};
    try {
        return {DecodeContents(Json::parse(bytes)), {}};
    } catch (const MalformedSave& malformed) {
        return {std::nullopt, malformed.what()};
    } catch (const Json::exception& unparsable) {
        return {std::nullopt, unparsable.what()};
    }
}

}  // namespace platform
