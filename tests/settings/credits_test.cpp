#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "support/WindowProgram.h"

namespace {

// Each Debian package the game is built with and ships, or runs (xdg-utils' opener), with the name its
// credit line must give. The other packages of scripts/install-deps.sh only build or test the game.
const std::map<std::string, std::string> kShipped{
    {"nlohmann-json3-dev", "nlohmann/json"}, {"libcurl4-openssl-dev", "libcurl"},
    {"librecast-dev", "Recast & Detour"},    {"libsdl2-dev", "SDL2"},
    {"libsdl2-ttf-dev", "SDL2_ttf"},         {"libsdl2-mixer-dev", "SDL2_mixer"},
    {"libimgui-dev", "Dear ImGui"},          {"libstb-dev", "stb"},
    {"libfreetype-dev", "FreeType"},         {"fonts-noto-color-emoji", "Noto Color Emoji"},
    {"fonts-nanum", "NanumGothic"},          {"libplplot-dev", "PLplot"},
    {"fonts-noto-cjk", "Noto Sans CJK TC"},  {"fonts-noto-core", "Noto Sans"},
    {"plplot-driver-cairo", "Cairo"},        {"librsvg2-dev", "librsvg"},
    {"xdg-utils", "xdg-utils"},              {"libsystemd-dev", "libsystemd"},
    {"libnotify-bin", "notify-send"},
};
const std::set<std::string> kBuildAndTestOnly{
    "g++",   "cmake",           "ninja-build",      "pkg-config",         "libgtest-dev", "libgmock-dev",
    "clang", "libclang-rt-14-dev", "libbenchmark-dev", "desktop-file-utils", "rclone",
    "dpkg-dev", "file",      "lintian", "appstream", "man-db",
    "xvfb",     "xdotool",   "valgrind",  // measuring the window (docs/benchmarks.md)
    "dbus-daemon",  // the private session bus of the notification tests
};

// A package added to the install script is either credited or named as a build or test tool here, so no
// library reaches the players without its licence in the credits.
TEST(Credits, NameEveryLibraryAndFontTheGameShipsWithALicence) {
    const std::filesystem::path source = std::filesystem::path(TUSKARA_SOURCE_CONTENT_DIR).parent_path();
    const std::string script = testsupport::ReadFile(source / "scripts/install-deps.sh");
    const std::string credits = testsupport::ReadFile(source / "content/docs/credits.txt");
    const size_t start = script.find("packages=(");
    const size_t end = script.find(')', start);
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const std::string list = script.substr(start + 10, end - start - 10);
    const std::regex name(R"([a-z0-9][a-z0-9+.\-]*)");
    int packages = 0;
    for (std::sregex_iterator it(list.begin(), list.end(), name), last; it != last; ++it) {
        const std::string package = it->str();
        ++packages;
        if (kBuildAndTestOnly.count(package) > 0) continue;
        const auto credited = kShipped.find(package);
        ASSERT_NE(credited, kShipped.end()) << package << " is neither credited nor a build or test tool";
        const size_t line = credits.find(credited->second);
        ASSERT_NE(line, std::string::npos) << credited->second << " (" << package << ") is not in the credits";
        const std::string rest = credits.substr(line, credits.find('\n', line) - line);
        EXPECT_TRUE(std::regex_search(rest, std::regex("[Ll]icen[cs]e|LGPL|public domain")))
            << credited->second << " is credited without its licence: " << rest;
    }
    EXPECT_GE(packages, static_cast<int>(kShipped.size() + kBuildAndTestOnly.size()));
    EXPECT_NE(credits.find("tools/make_sounds.cpp"), std::string::npos) << "the sounds say where they come from";
}

}  // namespace
