#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Opens an address outside the game: a web page in the desktop's browser, one of the documents shipped in
// the content folder's "docs" folder, or an application's page in the software centre ("appstream://" and an
// application id). Anything else (another scheme, a file elsewhere, a path that climbs out of the documents
// with "..") is refused, so no setting or text can make the game open an arbitrary file or program. Headless
// runs and tests use the recording opener; the window installs the desktop's.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // Hands the address on and tells `done`, on the main thread, whether something took it. An opener that
    // has to wait for its answer calls `done` in a later frame.
    virtual void Open(const std::string& address, std::function<void(bool)> done) = 0;

    // The address itself when it may be opened, or nothing.
    static std::optional<std::string> Checked(const std::string& address);
    // The "file://" address of a shipped document ("terms.html"), or nothing when it is not shipped.
    static std::optional<std::string> ShippedDocument(const std::string& name);

    static AddressOpener& Current();
    static void Install(std::unique_ptr<AddressOpener> opener);
};

// Logs each address and answers at once: taken, unless a test sets `takes` to false.
class RecordingAddressOpener : public AddressOpener {
public:
    void Open(const std::string& address, std::function<void(bool)> done) override;
    bool takes = true;
};

}  // namespace platform
