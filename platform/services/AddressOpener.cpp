#include "platform/services/AddressOpener.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

#include "platform/Log.h"
#include "platform/resources/TextResources.h"
#include "platform/ServiceSlot.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kAppStreamScheme = "appstream://";

bool StartsWith(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }

// An application id as AppStream writes them: reverse-DNS words of letters, digits, "_" and "-".
bool IsApplicationId(std::string_view id) {
    if (id.empty() || id.front() == '.' || id.back() == '.' || id.find("..") != std::string_view::npos) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-';
    });
}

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
    if (StartsWith(address, kAppStreamScheme)) {
        if (!IsApplicationId(std::string_view(address).substr(kAppStreamScheme.size()))) return std::nullopt;
        return address;
    }
    if (!StartsWith(address, kFileScheme)) return std::nullopt;
    const auto folder = DocumentsFolder();
    std::error_code error;
    const fs::path file = fs::canonical(address.substr(kFileScheme.size()), error);
    if (!folder || error || file.parent_path() != *folder) return std::nullopt;
    return address;
}

std::optional<std::string> AddressOpener::ShippedDocument(const std::string& name) {
    const auto folder = DocumentsFolder();
    if (!folder) return std::nullopt;
    return Checked(std::string(kFileScheme) + (*folder / name).string());
}

void RecordingAddressOpener::Open(const std::string& address, std::function<void(bool)> done) {
    Log::Info("Open address: " + address);
    done(takes);
}

AddressOpener& AddressOpener::Current() { return ServiceSlot<AddressOpener, RecordingAddressOpener>::Current(); }

void AddressOpener::Install(std::unique_ptr<AddressOpener> opener) {
    ServiceSlot<AddressOpener, RecordingAddressOpener>::Install(std::move(opener));
}

}  // namespace platform
