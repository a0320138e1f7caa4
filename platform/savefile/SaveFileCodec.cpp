// The save file's encoding: UTF-8 JSON, one object
//
//   {"format": 2, "game": "<version>", "keys": {"<key>": {"type": "<type>", "value": <value>}, ...}}
//
// with the keys in the order they were first saved, and "game" the version of the build that wrote it. Types and how their values are written:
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
// refused because its meaning is unknown (and the caller must not write over it).
//
// Formats: 1 had no "game". Each older format is brought up to the current one a step at a time before the
// keys are read (Migrations below), so reading code only ever sees the current format.
//
// Reading is forgiving per key: a value of the wrong JSON kind, out of its type's range, of an unknown type,
// or a number too large for a double costs its key alone (a map only its entry), which the result names.
// Only bytes that are no save at all (not JSON, not an object, no usable "format" or "keys", nested deeper than
// the game ever writes, larger than MaxBytes) are refused whole. Text that is not valid UTF-8 is written with U+FFFD in place of the
// bad bytes. The game writes one key to a line and a map one entry to a line, so a player or a developer can
// read it.
#include "platform/savefile/SaveFileCodec.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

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
    // Where a map below collects the entries it drops instead of refusing the whole value.
    std::vector<std::string>* dropped = nullptr;

    std::vector<std::string>* DroppedEntries() const {
        for (const Where* where = this; where != nullptr; where = where->parent)
            if (where->dropped != nullptr) return where->dropped;
        return nullptr;
    }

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
    // A map of records (owned items, progress by table key) loses only an entry it cannot read; a map of
    // numbers (the lanes) is read whole or not at all, since half of it would be a different park.
    std::vector<std::string>* dropped = std::same_as<V, SaveRecord> ? where.DroppedEntries() : nullptr;
    for (std::size_t index = 0; index < value.size(); ++index) {
        const Where entry{.parent = &where, .words = "entry", .index = index};
        const Json& pair = value[index];
        try {
            K key = DecodeValue(Tag<K>{}, Member(pair, "key", entry), Where{.parent = &entry, .words = "key"});
            V mapped =
                DecodeValue(Tag<V>{}, Member(pair, "value", entry), Where{.parent = &entry, .words = "value"});
            map.insert_or_assign(key, std::move(mapped));
        } catch (const MalformedSave& unreadable) {
            if (dropped == nullptr) throw;
            dropped->push_back(unreadable.what());
        }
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

// The file's format: a whole number from 1 up. Anything else means the bytes are no save file.
int64_t FormatOf(const Json& root) {
    const Json& format = Member(root, "format", TheFile);
    if (!format.is_number_integer()) Refuse(TheFile, "has a \"format\" that is not a whole number");
    if (format.is_number_unsigned() && format.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return INT64_MAX;
    const int64_t number = format.get<int64_t>();
    if (number < 1) Refuse(TheFile, "has the unknown format " + format.dump());
    return number;
}

// Format 1 files did not name the game that wrote them.
void FromFormat1(Json& root) { root["game"] = ""; }

// One step per format: the step at index i turns format i + 1 into format i + 2.
constexpr std::array<void (*)(Json&), SaveFileCodec::FormatVersion - 1> kMigrations{FromFormat1};

void Migrate(Json& root, int64_t format) {
    for (int64_t from = format; from < SaveFileCodec::FormatVersion; ++from)
        kMigrations[static_cast<std::size_t>(from - 1)](root);
}

std::string WrittenBy(const Json& root) {
    const auto game = root.find("game");
    return game != root.end() && game->is_string() ? game->get<std::string>() : std::string();
}

std::string Joined(const std::vector<std::string>& reasons) {
    std::string text;
    for (const std::string& reason : reasons) text += (text.empty() ? "" : "; ") + reason;
    return text;
}

void ReadKeys(const Json& root, SaveFileCodec::DecodeResult& result) {
    const Json& keys = Member(root, "keys", TheFile);
    if (!keys.is_object()) Refuse(Where{.words = "the file's \"keys\""}, "is not a JSON object");
    SaveContents contents;
    for (const auto& [key, typed] : keys.items()) {
        std::vector<std::string> dropped;
        try {
            contents.insert_or_assign(
                key, DecodeTyped<SaveEntry>(typed, Where{.words = "key", .name = key, .dropped = &dropped}));
            if (!dropped.empty()) result.unreadable.push_back({key, Joined(dropped), dropped.size()});
        } catch (const MalformedSave& unreadable) {
            contents.erase(key);  // an earlier entry of the same key must not stand in for it
            result.unreadable.push_back({key, unreadable.what(), 0});
        }
    }
    result.contents = std::move(contents);
}

// A number beyond a double's range stops any JSON reader at the whole file. Quoted, it is text where a number
// belongs, which costs only the key that holds it. Nothing else changes, so a good file is not copied.
std::optional<std::string> QuoteOverflowingNumbers(std::string_view text) {
    std::optional<std::string> quoted;
    bool inString = false;
    bool escaped = false;
    std::size_t copiedUpTo = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        std::size_t end = i;
        while (end < text.size() && std::string_view("0123456789+-.eE").find(text[end]) != std::string_view::npos)
            ++end;
        const std::string number(text.substr(i, end - i));
        if (std::isinf(std::strtod(number.c_str(), nullptr))) {
            if (!quoted) quoted.emplace();
            quoted->append(text.substr(copiedUpTo, i - copiedUpTo)).append("\"").append(number).append("\"");
            copiedUpTo = end;
        }
        i = end - 1;
    }
    if (quoted) quoted->append(text.substr(copiedUpTo));
    return quoted;
}

}  // namespace

std::string SaveFileCodec::Encode(const SaveContents& contents, std::string_view writtenBy) {
    std::string text = "{\n  \"format\": " + std::to_string(FormatVersion) + ",\n  \"game\": " +
                       OneLine(std::string(writtenBy)) + ",\n  \"keys\": {";
    const char* separator = "\n    ";
    for (const auto& [key, entry] : contents) {
        text += separator + OneLine(key) + ": ";
        text += std::visit([](const auto& value) { return EntryText(value); }, entry);
        separator = ",\n    ";
    }
    return text + (contents.empty() ? "}\n}\n" : "\n  }\n}\n");
}

SaveFileCodec::DecodeResult SaveFileCodec::Refused(std::string error) {
    DecodeResult result;
    result.error = std::move(error);
    return result;
}

SaveFileCodec::DecodeResult SaveFileCodec::Decode(std::string_view bytes) {
    DecodeResult result;
    if (bytes.empty()) return Refused("the file is empty");
    if (bytes.size() > MaxBytes)
        return Refused("the file is larger than the " + std::to_string(MaxBytes) + " bytes a save may have");
    if (NestsDeeperThan(bytes, MaxNesting))
        return Refused("the file is nested deeper than " + std::to_string(MaxNesting) + " levels");
    try {
        const std::optional<std::string> readable = QuoteOverflowingNumbers(bytes);
        Json root = Json::parse(readable ? std::string_view(*readable) : bytes);
        if (!root.is_object()) Refuse(TheFile, "is not a JSON object");
        const int64_t format = FormatOf(root);
        result.writtenBy = WrittenBy(root);
        if (format > FormatVersion) {
            result.newerFormat = true;
            result.error = "the file was written by a newer version of the game" +
                           (result.writtenBy.empty() ? std::string() : " (" + result.writtenBy + ")") + ", in format " +
                           std::to_string(format) + "; this version reads up to format " +
                           std::to_string(FormatVersion);
            return result;
        }
        Migrate(root, format);
        ReadKeys(root, result);
        return result;
    } catch (const MalformedSave& malformed) {
        return Refused(malformed.what());
    } catch (const Json::exception& unparsable) {
        return Refused(unparsable.what());
    }
}

}  // namespace platform
