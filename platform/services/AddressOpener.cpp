/*
 * Decides which addresses may be opened and hands out the opener in use. Checked is the gate, and
 * ShippedDocument passes the address it builds through it as well. The recording opener logs what
 * it is given and opens nothing.
 */
#include "platform/services/AddressOpener.h"

#include <system_error>

#include "platform/Log.h"
#include "platform/resources/TextResources.h"
#include "platform/services/ServiceSlot.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileScheme = "file://";

bool StartsWith(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }

std::optional<fs::path> DocumentsFolder() {
    std::error_code error;
    // canonical fails when the folder does not exist, and it resolves links, so the result can be
    // compared with other canonical paths.
    fs::path folder = fs::canonical(TextResources::Root() / "docs", error);
    if (error) return std::nullopt;
    return folder;
}

}  // namespace

std::optional<std::string> AddressOpener::Checked(const std::string& address) {
    for (const char c : address)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
    if (StartsWith(address, "https://") || StartsWith(address, "http://")) return address;
    if (!StartsWith(address, kFileScheme)) return std::nullopt;
    const auto folder = DocumentsFolder();
    std::error_code error;
    // Resolving comes before the comparison, so docs/../notes.txt shows its real parent, which is
    // not docs, and is refused. So is a file in a subfolder of docs, or one that does not exist.
    const fs::path file = fs::canonical(address.substr(kFileScheme.size()), error);
    if (!folder || error || file.parent_path() != *folder) return std::nullopt;
    return address;
}

std::optional<std::string> AddressOpener::ShippedDocument(const std::string& name) {
    const auto folder = DocumentsFolder();
    if (!folder) return std::nullopt;
    return Checked(std::string(kFileScheme) + (*folder / name).string());
}

bool RecordingAddressOpener::Open(const std::string& address) {
    Log::Info("Open address: " + address);
    return true;
}

AddressOpener& AddressOpener::Current() { return ServiceSlot<AddressOpener, RecordingAddressOpener>::Current(); }

void AddressOpener::Install(std::unique_ptr<AddressOpener> opener) {
    ServiceSlot<AddressOpener, RecordingAddressOpener>::Install(std::move(opener));
}

}  // namespace platform
