#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/DesktopShareService.h"
#include "localization/LoggedWarnings.h"
#include "platform/services/AddressOpener.h"

namespace {

using platform::ShareService;

// Notes each address and answers as the desktop's opener would.
class NotingOpener : public platform::AddressOpener {
public:
    NotingOpener(std::vector<std::string>* addresses, bool takes) : _addresses(addresses), _takes(takes) {}
    void Open(const std::string& address, std::function<void(bool)> done) override {
        _addresses->push_back(address);
        done(_takes);
    }

private:
    std::vector<std::string>* _addresses;
    bool _takes;
};

struct DesktopShareServiceTest : ::testing::Test {
    std::vector<std::string> addresses;
    void TearDown() override { platform::AddressOpener::Install(nullptr); }

    std::optional<ShareService::Outcome> Share(const ShareService::Request& request, bool opens) {
        platform::AddressOpener::Install(std::make_unique<NotingOpener>(&addresses, opens));
        std::optional<ShareService::Outcome> told;
        frontend::DesktopShareService().Share(request, [&told](ShareService::Outcome outcome) { told = outcome; });
        return told;
    }
};

// The folder goes to the opener as a plain path (a "#" in a folder name would end a file:// address), and the
// opener's answer is what the player hears.
TEST_F(DesktopShareServiceTest, ThePicturesFolderGoesToTheOpenerWhoseAnswerIsPassedOn) {
    const ShareService::Request request{{"/home/player/Pictures/#zoo/tuskara-1.png"}, "Park", "A day"};
    const auto opened = Share(request, true);
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(opened->folderOpened);
    LoggedWarnings warnings;
    const auto refused = Share(request, false);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->folderOpened);
    EXPECT_EQ(addresses, (std::vector<std::string>{"/home/player/Pictures/#zoo", "/home/player/Pictures/#zoo"}));
    bool told = false;
    for (const auto& line : warnings.Lines()) told = told || line.find("could not be opened") != std::string::npos;
    EXPECT_TRUE(told) << "a folder that did not open is logged";
}

TEST_F(DesktopShareServiceTest, NoPictureOpensNothingAndSaysSo) {
    const auto told = Share({}, true);
    ASSERT_TRUE(told.has_value());
    EXPECT_FALSE(told->folderOpened);
    EXPECT_TRUE(addresses.empty());
}

}  // namespace
