/*
 * Turns CSV text into a checked list of park pieces and builds the navigation surface and scene
 * from it. Load fetches the text and passes it to Parse, where a RowReader makes a ParkPiece of
 * each non-blank row and CheckRules tests the finished list before a ParkLayout is constructed.
 * The single-piece lookups and the surfaces lean on those rules, so loosening a check there can
 * break them. Content faults stop the reading at the first one found and surface as
 * ParkLayoutError.
 */
#include "simulation/ParkLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavigationSurfaceCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/resources/TextResources.h"
#include "simulation/BoxCollider.h"
#include "simulation/TriggerVolume.h"
#include "tables/CSVLoader.h"

namespace {

// KindOf matches these words exactly, case included, so "Ground" is refused where "ground" is
// accepted.
constexpr std::pair<std::string_view, ParkPieceKind> kKinds[] = {
    {"ground", ParkPieceKind::Ground},     {"path", ParkPieceKind::Path},
    {"lane", ParkPieceKind::Lane},         {"enclosure", ParkPieceKind::Enclosure},
    {"building", ParkPieceKind::Building}, {"shop", ParkPieceKind::Shop},
    {"busstop", ParkPieceKind::BusStop},   {"bus", ParkPieceKind::Bus},
    {"point", ParkPieceKind::Point},       {"arrival", ParkPieceKind::Arrival},
};

constexpr std::string_view kColumns[] = {"kind", "name",  "tag",   "layer", "x",      "y",
                                         "z",    "sizex", "sizey", "sizez", "queuex", "queuez"};
// The order must match kColumns, because one value indexes both that array and _index. ColumnCount
// stays last: it sizes _index and bounds the loop that fills it.
enum Column { Kind, Name, Tag, Layer, X, Y, Z, SizeX, SizeY, SizeZ, QueueX, QueueZ, ColumnCount };

// A point or an arrival marks a spot and may leave its size cells empty; the other kinds need a
// footprint.
bool NeedsArea(ParkPieceKind kind) {
    return kind != ParkPieceKind::Point && kind != ParkPieceKind::Arrival;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal quote added in front of a string.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

// Succeeds just when the whole text is one number. from_chars stops at the first character it
// can't use, so comparing `end` with the end of the text refuses "12abc", and "1.5" for an int.
// Empty text and out-of-range values come back through `error`.
template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads the rows of one layout text; every fault names the resource and the row.
class RowReader {
public:
    // Finds where each known column stands in the header, so a file may order its columns freely
    // and carry extra ones. A missing column fails here, before a row is read.
    RowReader(const CSVLoader& loader, std::string_view path) : _path(path) {
        const auto& names = loader.ColumnNames();
        for (int c = 0; c < ColumnCount; ++c) {
            std::size_t at = 0;
            while (at < names.size() && names[at] != kColumns[c]) ++at;
            if (at == names.size()) Fail("no column " + Quoted(kColumns[c]));
            _index[c] = at;
        }
    }

    // Row 0 means no row is being read, and the message then names the resource alone. Being
    // noreturn, it lets the value-returning helpers end in a call to it.
    [[noreturn]] void Fail(const std::string& problem) const {
        const std::string where = _row == 0 ? "" : " row " + std::to_string(_row);
        throw ParkLayoutError(_path + where + ": " + problem);
    }

    // Stores the row first, since Cell and Fail work from _row and _cells. The name is read before
    // the later checks because their messages quote it.
    ParkPiece Read(CSVLoader::Row cells, std::size_t row) {
        _row = row;
        _cells = cells;
        ParkPiece piece;
        piece.kind = KindOf(Cell(Kind));
        piece.name = std::string(Cell(Name));
        if (piece.name.empty()) Fail("a piece without a name");
        // An empty cell keeps the default tag "Untagged" from ParkPiece.
        if (!Cell(Tag).empty()) piece.tag = std::string(Cell(Tag));
        piece.layer = Whole(Layer);
        piece.position = {Real(X, true), Real(Y, false), Real(Z, true)};
        piece.size = {Real(SizeX, false), Real(SizeY, false), Real(SizeZ, false)};
        if (NeedsArea(piece.kind) && !(piece.size.x > 0.f && piece.size.z > 0.f)) {
            Fail(Quoted(piece.name) + " needs a size above 0 in x and z");
        }
        if (piece.kind == ParkPieceKind::Lane) piece.queueDirection = QueueDirection(piece.name);
        return piece;
    }

private:
    // A row shorter than the header yields empty cells for its missing end, so optional columns
    // fall back to their defaults and required ones fail.
    std::string_view Cell(int column) const {
        const std::size_t at = _index[column];
        return at < _cells.size() ? _cells[at] : std::string_view{};
    }

    ParkPieceKind KindOf(std::string_view text) const {
        for (const auto& [name, kind] : kKinds) {
            if (name == text) return kind;
        }
        Fail("unknown kind " + Quoted(text));
    }

    int Whole(int column) const {
        if (Cell(column).empty()) return 0;
        if (auto value = Number<int>(Cell(column))) return *value;
        Fail(BadNumber(column));
    }

    // An empty cell counts as 0 unless the column is required, as x and z are. The isfinite test
    // is needed because from_chars also accepts "inf" and "nan" for a float.
    float Real(int column, bool required) const {
        if (Cell(column).empty() && !required) return 0.f;
        if (auto value = Number<float>(Cell(column)); value && std::isfinite(*value)) return *value;
        Fail(BadNumber(column));
    }

    std::string BadNumber(int column) const {
        return Quoted(Cell(column)) + " is no number (column " + std::string(kColumns[column]) + ")";
    }

    // Scales the direction to length 1: queuex 3 and queuez 4 have length 5 and give (0.6, 0,
    // 0.8). Two empty or zero cells have no direction and must fail before the division.
    platform::Vector3 QueueDirection(const std::string& name) const {
        const platform::Vector3 way{Real(QueueX, false), 0.f, Real(QueueZ, false)};
        const float length = way.Magnitude();
        if (length == 0.f) Fail("lane " + Quoted(name) + " has no queue direction");
        return way * (1.f / length);
    }

    std::string _path;
    std::size_t _index[ColumnCount] = {};
    std::size_t _row = 0;
    CSVLoader::Row _cells;
};

// Enclosures and zoo keys must pair up one to one. The loop over the pieces refuses unknown and
// repeated keys, and the loop over the table then finds keys left without an enclosure.
void CheckEnclosures(const std::vector<ParkPiece>& pieces, const ZooRows& zooTable, const RowReader& reader) {
    std::set<int> seen;
    for (const ParkPiece& piece : pieces) {
        if (piece.kind != ParkPieceKind::Enclosure) continue;
        const auto key = Number<int>(piece.name);
        if (!key || !zooTable.contains(*key))
            reader.Fail("enclosure " + Quoted(piece.name) + " is no zoo key");
        // The set holds parsed numbers, not names, so "7" and "07" count as the same enclosure.
        if (!seen.insert(*key).second) reader.Fail("two enclosures " + Quoted(piece.name));
    }
    for (const int key : zooTable.keys()) {
        if (!seen.contains(key)) reader.Fail("no enclosure for zoo key " + std::to_string(key));
    }
}

void ExpectCount(const RowReader& reader, std::size_t has, std::size_t wanted, const std::string& what) {
    if (has != wanted) reader.Fail("needs " + what + ", has " + std::to_string(has));
}

// Checks what a single row can't show. Only() depends on the ground and arrival counts, and
// ReturnPoint() on the name count, which covers pieces of any kind.
void CheckRules(const std::vector<ParkPiece>& pieces, const ZooRows& zooTable, const RowReader& reader) {
    auto count = [&](auto&& match) {
        return static_cast<std::size_t>(std::count_if(pieces.begin(), pieces.end(), match));
    };
    auto ofKind = [&](ParkPieceKind kind) {
        return count([kind](const ParkPiece& p) { return p.kind == kind; });
    };
    ExpectCount(reader, ofKind(ParkPieceKind::Ground), 1, "exactly one ground");
    ExpectCount(reader, ofKind(ParkPieceKind::Lane), ParkLayout::kLaneCount,
                std::to_string(ParkLayout::kLaneCount) + " lanes");
    ExpectCount(reader, ofKind(ParkPieceKind::Arrival), 1, "exactly one arrival point");
    ExpectCount(reader, count([](const ParkPiece& p) { return p.name == ParkLayout::kReturnPointName; }), 1,
                "exactly one " + Quoted(ParkLayout::kReturnPointName));
    if (count([](const ParkPiece& p) { return p.tag == ParkLayout::kZooPointTag; }) == 0) {
        reader.Fail("no point tagged " + Quoted(ParkLayout::kZooPointTag));
    }
    CheckEnclosures(pieces, zooTable, reader);
}

}  // namespace

ParkLayout ParkLayout::Load(const ZooRows& zooTable, std::string_view resourcePath) {
    const auto text = platform::TextResources::Load(std::string(resourcePath));
    if (!text) throw ParkLayoutError(std::string(resourcePath) + ": no such resource");
    return Parse(*text, zooTable, resourcePath);
}

// The pieces copy their names and tags into strings of their own, so the result doesn't depend on
// the text or the loader staying alive.
ParkLayout ParkLayout::Parse(std::string_view text, const ZooRows& zooTable, std::string_view resourcePath) {
    const auto loader = CSVLoader::CreateCsvText(text);
    if (!loader) throw ParkLayoutError(std::string(resourcePath) + ": empty");
    RowReader reader(*loader, resourcePath);
    std::vector<ParkPiece> pieces;
    std::size_t row = 0;
    for (const CSVLoader::Row cells : loader->Data()) {
        // Counted before the blank test, so skipped rows still count and the reported number
        // matches the data row in the text.
        ++row;
        const bool blank =
            std::all_of(cells.begin(), cells.end(), [](std::string_view c) { return c.empty(); });
        if (!blank) pieces.push_back(reader.Read(cells, row));
    }
    // A fresh reader still has row 0; reusing the first would blame the last row read for a fault
    // of the whole layout.
    RowReader whole(*loader, resourcePath);
    CheckRules(pieces, zooTable, whole);
    return ParkLayout(std::move(pieces));
}

// The pointers lead into _pieces, so they must not outlive the layout. The order is that of the
// rows.
std::vector<const ParkPiece*> ParkLayout::OfKind(ParkPieceKind kind) const {
    std::vector<const ParkPiece*> found;
    for (const ParkPiece& piece : _pieces) {
        if (piece.kind == kind) found.push_back(&piece);
    }
    return found;
}

// The tag alone decides here; a piece of any kind can carry it.
std::vector<const ParkPiece*> ParkLayout::ZooPoints() const {
    std::vector<const ParkPiece*> found;
    for (const ParkPiece& piece : _pieces) {
        if (piece.tag == kZooPointTag) found.push_back(&piece);
    }
    return found;
}

// Use it just for kinds that CheckRules holds to exactly one: with no match, front() would read an
// empty vector.
const ParkPiece& ParkLayout::Only(ParkPieceKind kind) const {
    return *OfKind(kind).front();
}

const ParkPiece& ParkLayout::Ground() const {
    return Only(ParkPieceKind::Ground);
}

const ParkPiece& ParkLayout::Arrival() const {
    return Only(ParkPieceKind::Arrival);
}

const ParkPiece& ParkLayout::ReturnPoint() const {
    for (const ParkPiece& piece : _pieces) {
        if (piece.name == kReturnPointName) return piece;
    }
    throw ParkLayoutError("no " + Quoted(kReturnPointName));  // ruled out when the layout was read
}

std::vector<platform::NavBox> ParkLayout::BlockedBoxes() const {
    std::vector<platform::NavBox> boxes;
    for (const ParkPiece& piece : _pieces) {
        switch (piece.kind) {
            case ParkPieceKind::Enclosure:
            case ParkPieceKind::Building:
            case ParkPieceKind::Shop:
            case ParkPieceKind::BusStop:
                boxes.push_back(piece.Box());
                break;
            // Ground, paths, lanes, the bus, points and the arrival leave the surface walkable.
            default:
                break;
        }
    }
    return boxes;
}

std::unique_ptr<platform::NavigationSurface> ParkLayout::BuildSurface() const {
    return std::make_unique<platform::NavigationSurface>(Ground().Box(), BlockedBoxes());
}

std::unique_ptr<platform::NavigationSurface> ParkLayout::BuildSurface(platform::NavigationSurfaceCache& cache) const {
    return cache.Surface(Ground().Box(), BlockedBoxes());
}

void ParkLayout::BuildScene(platform::Transform& parent) const {
    auto& engine = platform::Engine::Current();
    for (const ParkPiece& piece : _pieces) {
        platform::GameObject& object = engine.CreateGameObject(piece.name, &parent);
        object.tag = piece.tag;
        object.layer = piece.layer;
        object.transform().SetPosition(piece.position);
        if (piece.size.x > 0.f || piece.size.z > 0.f) object.AddComponent<BoxCollider>().size = piece.size;
        if (piece.kind == ParkPieceKind::Lane) {
            object.AddComponent<TriggerVolume>().size = piece.size;
            const platform::Vector3 way = piece.queueDirection;
            // Yaw is measured from +z towards +x, hence atan2(x, z): a queue along +z gives 0
            // degrees, one along +x gives 90.
            object.transform().localEulerAngles.y = std::atan2(way.x, way.z) * 180.f / 3.14159265f;
        }
    }
}
