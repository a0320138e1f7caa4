#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Opens an address outside the game: a web page in the desktop's browser, or one of the documents shipped in
// the content folder's "docs" folder. Anything else (another scheme, a file elsewhere, a path that climbs out
// of the documents with "..") is refused, so no setting or text can make the game open an arbitrary file or
// program. Headless runs and tests use the recording opener; the window installs the desktop's.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // True when the desktop took the address.
    virtual bool Open(const std::string& address) = 0;

    // The address itself when it may be opened, or nothing.
    static std::optional<std::string> Checked(const std::string& address);
    // The "file://" address of a shipped document ("terms.html"), or nothing when it is not shipped.
    static std::optional<std::string> ShippedDocument(const std::string& name);

    static AddressOpener& Current();
    static void Install(std::unique_ptr<AddressOpener> opener);
};

class RecordingAddressOpener : public AddressOpener {
public:
    bool Open(const std::string& address) override;
};

}  // namespace platform
