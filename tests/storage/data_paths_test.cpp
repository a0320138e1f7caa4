/*
 * Checks which data, settings and cache folders DataPaths picks from the environment, and how
 * UseDataDir overrides them. The tests change variables of the whole process, so the fixture saves
 * four of them before a test, restores them afterwards and then drops a data folder the test
 * chose. The parameterized suite covers the base directory variables, and the plain tests cover
 * the cache and the override.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/DataPaths.h"

namespace {

using platform::DataPaths;
namespace fs = std::filesystem;

// Puts the variables the folders depend on back as they were, and the folders back to the environment's.
class FolderEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        // An unset variable is saved as nullopt, not as "", so that TearDown can unset it again.
        for (const char* name : kNames) _saved.push_back({name, Get(name)});
    }
    void TearDown() override {
        for (const auto& [name, value] : _saved) Set(name, value);
        DataPaths::UseDefaultFolders();
    }

    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            // The last argument 1 makes setenv replace an existing value; with 0 the old one would
            // stay.
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        // The text is copied because a later setenv or unsetenv may invalidate the pointer getenv
        // returned.
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    static constexpr const char* kNames[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "HOME"};
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

// In the two variables nullopt means unset and "" means set but empty; data and settings are the
// folders expected with HOME at /home/player.
struct FolderCase {
    std::optional<std::string> dataHome;
    std::optional<std::string> configHome;
    fs::path data;
    fs::path settings;
};

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FolderChoice : public FolderEnvironment, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderChoice, FollowsTheBaseDirectoryVariables) {
    const auto& folders = GetParam();
    Set("HOME", "/home/player");
    Set("XDG_DATA_HOME", folders.dataHome);
    Set("XDG_CONFIG_HOME", folders.configHome);
    EXPECT_EQ(DataPaths::DataFolder(), folders.data);
    EXPECT_EQ(DataPaths::SettingsFolder(), folders.settings);
}

TEST_F(FolderEnvironment, TheCacheFollowsItsOwnVariableAndTheDataDir) {
    Set("HOME", "/home/player");
    Set("XDG_CACHE_HOME", std::nullopt);
    EXPECT_EQ(DataPaths::CacheFolder(), "/home/player/.cache/tuskara");
    Set("XDG_CACHE_HOME", "/xdg/cache");
    EXPECT_EQ(DataPaths::CacheFolder(), "/xdg/cache/tuskara");
    // The override beats XDG_CACHE_HOME, still set here, and is used as it stands, without a
    // "tuskara" folder below it.
    ASSERT_TRUE(DataPaths::UseDataDir("/tmp/tuskara-run"));
    EXPECT_EQ(DataPaths::CacheFolder(), "/tmp/tuskara-run");
}

// Absolute values are used with "tuskara" added; unset, empty and relative ones all fall back to
// the folders under HOME.
INSTANTIATE_TEST_SUITE_P(
    Variables, FolderChoice,
    ::testing::Values(FolderCase{"/xdg/data", "/xdg/config", "/xdg/data/tuskara", "/xdg/config/tuskara"},
                      FolderCase{std::nullopt, std::nullopt, "/home/player/.local/share/tuskara",
                                 "/home/player/.config/tuskara"},
                      FolderCase{"", "", "/home/player/.local/share/tuskara", "/home/player/.config/tuskara"},
                      FolderCase{"relative/data", "relative/config", "/home/player/.local/share/tuskara",
                                 "/home/player/.config/tuskara"}));

TEST_F(FolderEnvironment, DataDirPutsBothFoldersInOneAndCanBeUndone) {
    Set("XDG_DATA_HOME", "/xdg/data");
    Set("XDG_CONFIG_HOME", "/xdg/config");
    ASSERT_TRUE(DataPaths::UseDataDir("/tmp/tuskara-run"));
    EXPECT_EQ(DataPaths::DataFolder(), "/tmp/tuskara-run");
    EXPECT_EQ(DataPaths::SettingsFolder(), "/tmp/tuskara-run");
    EXPECT_EQ(DataPaths::UserDataFolder(), "/xdg/data/tuskara") << "the user's own folder stays where it was";

    // An empty folder is refused and leaves the earlier choice in force.
    EXPECT_FALSE(DataPaths::UseDataDir(""));
    EXPECT_EQ(DataPaths::DataFolder(), "/tmp/tuskara-run");

    DataPaths::UseDefaultFolders();
    EXPECT_EQ(DataPaths::DataFolder(), "/xdg/data/tuskara");
    EXPECT_EQ(DataPaths::SettingsFolder(), "/xdg/config/tuskara");
}

// "run-data" becomes absolute when read back, and choosing it makes no folder on disk.
TEST_F(FolderEnvironment, ARelativeDataDirIsFixedAgainstTheWorkingFolderAndNotCreated) {
    ASSERT_TRUE(DataPaths::UseDataDir("run-data"));
    EXPECT_EQ(DataPaths::DataFolder(), fs::current_path() / "run-data");
    EXPECT_TRUE(DataPaths::DataFolder().is_absolute());
    EXPECT_FALSE(fs::exists(DataPaths::DataFolder()));
}

}  // namespace
