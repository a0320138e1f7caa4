/*
 * Hands out a walkable surface, read back from disk when one built from the same inputs was kept,
 * otherwise built and written for next time. One digest of the ground, the boxes and the settings
 * gives the file its name and is stored again in its header. A file that was read must pass the
 * header checks and then be accepted by Detour. Failing either leads to the same building path,
 * which replaces the file.
 */
#include "platform/navigation/NavigationSurfaceCache.h"

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <optional>
#include <sstream>

#include "DetourNavMesh.h"
#include "platform/Log.h"
#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

// A kept surface: this magic, the digest of its inputs, the data's length and checksum, then the data.
constexpr char kMagic[8] = {'T', 'U', 'S', 'K', 'N', 'A', 'V', '1'};
// 8 bytes of magic and three 8-byte words make 32: the input digest sits at 8, the length at 16,
// the checksum at 24 and the data at 32.
constexpr std::size_t kHeaderSize = sizeof(kMagic) + 3 * sizeof(std::uint64_t);

// FNV-1a, 64 bits: a digest for telling inputs and damaged files apart, not a guard against tampering (the
// file is the player's own, beside their save).
class Digest {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) _value = (_value ^ bytes[i]) * 1099511628211ull;
    }
    void Add(float value) { Add(&value, sizeof value); }
    void Add(const Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t value() const { return _value; }

private:
    std::uint64_t _value = 14695981039346656037ull;
};

// Whatever shapes the built surface must be added here, or a changed input would find the old
// file. Order counts too: the same boxes listed in another order give another digest and so
// another build.
std::uint64_t InputDigest(const NavBox& ground, std::span<const NavBox> blocked, const NavigationSurfaceSettings& s) {
    Digest digest;
    const int version = DT_NAVMESH_VERSION;
    digest.Add(&version, sizeof version);
    for (float value : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight}) digest.Add(value);
    digest.Add(ground.center);
    digest.Add(ground.size);
    for (const NavBox& box : blocked) {
        digest.Add(box.center);
        digest.Add(box.size);
    }
    return digest.value();
}

std::uint64_t Checksum(std::string_view data) {
    Digest digest;
    digest.Add(data.data(), data.size());
    return digest.value();
}

void PutWord(std::string& out, std::uint64_t word) { out.append(reinterpret_cast<const char*>(&word), sizeof word); }

// Copies the bytes because the word may not be aligned; the caller must have made sure that 8
// bytes exist from `at`.
std::uint64_t GetWord(std::string_view in, std::size_t at) {
    std::uint64_t word = 0;
    std::memcpy(&word, in.data() + at, sizeof word);
    return word;
}

std::string Pack(std::uint64_t inputs, std::string_view data) {
    std::string file(kMagic, sizeof kMagic);
    PutWord(file, inputs);
    PutWord(file, data.size());
    PutWord(file, Checksum(data));
    file.append(data);
    return file;
}

// The data of a kept file whose header, length and checksum all hold, or nothing.
std::optional<std::string_view> Unpack(std::string_view file, std::uint64_t inputs) {
    // The size test comes first, since the magic comparison and the word reads below rely on a
    // full header.
    if (file.size() < kHeaderSize || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    const std::string_view data = file.substr(kHeaderSize);
    // The length catches a cut file: with 1000 bytes recorded and 868 left, it is refused.
    if (GetWord(file, 8) != inputs || GetWord(file, 16) != data.size() || GetWord(file, 24) != Checksum(data))
        return std::nullopt;
    // A view into `file`, so the file's bytes must outlive its use.
    return data;
}

}  // namespace

std::filesystem::path NavigationSurfaceCache::FileFor(const NavBox& ground, std::span<const NavBox> blocked,
                                                      const NavigationSurfaceSettings& settings) const {
    std::ostringstream name;
    // Padding keeps names at one length: a digest of 0xab becomes 00000000000000ab.
    name << "navigation-" << std::hex << std::setw(16) << std::setfill('0') << InputDigest(ground, blocked, settings)
         << ".bin";
    return _folder / name.str();
}

std::unique_ptr<NavigationSurface> NavigationSurfaceCache::Surface(const NavBox& ground,
                                                                   std::span<const NavBox> blocked,
                                                                   NavigationSurfaceSettings settings) {
    const std::uint64_t inputs = InputDigest(ground, blocked, settings);
    const std::filesystem::path file = FileFor(ground, blocked, settings);
    const auto kept = AtomicFile::ReadAll(file);
    if (kept.ok()) {
        if (auto data = Unpack(kept.bytes, inputs)) {
            if (auto surface = NavigationSurface::FromTileData(*data, ground, settings)) {
                _lastWasKept = true;
                return surface;
            }
        }
        // Reached only when a file was read but refused; an unreadable or absent one is built
        // without this warning.
        Log::Warning("the kept walkable surface " + file.string() + " is damaged; building it again");
    }
    _lastWasKept = false;
    auto surface = std::make_unique<NavigationSurface>(ground, blocked, settings);
    // Taking an error code keeps a failure here from throwing; the write below then reports it.
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    const auto written = AtomicFile::WriteAtomically(file, Pack(inputs, surface->tileData()));
    if (!written.ok) Log::Info("the walkable surface could not be kept in " + file.string());
    return surface;
}

}  // namespace platform
