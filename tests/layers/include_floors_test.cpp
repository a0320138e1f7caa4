#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The floors from the top down. A file includes only its own room and rooms on floors below its own, so
// neighbours on one floor never include each other. A room is a top folder, or one folder of platform/
// ("platform" alone is the files at its root). A new folder goes onto a floor here before it builds.
const std::vector<std::vector<std::string>> kFloors = {
    {"program"},
    {"frontend"},
    {"cli"},
    {"app"},
    {"rewards"},
    {"screens", "settings"},
    {"ui", "services", "simulation"},
    {"economy"},
    {"player"},
    {"tables"},
    {"holders"},
    {"platform/ui"},
    {"platform/widgets"},
    {"platform/leaderboard", "platform/services"},
    {"platform/audio", "platform/cloud", "platform/navigation", "platform/notifications", "platform/savefile"},
    {"platform/storage", "platform/localization"},
    {"platform/engine"},
    {"platform/reactive"},
    {"platform", "platform/art", "platform/bundles", "platform/charts", "platform/input", "platform/net",
     "platform/resources"},
};

// Top folders that stand outside the floors: they may reach any room (the tests, benchmarks and fuzzers) or
// none (the sound maker), and no room includes them.
const std::vector<std::string> kOutsideTheFloors = {"tests", "bench", "fuzz", "tools"};

// The only room that speaks to SDL and Dear ImGui.
constexpr const char* kWindowRoom = "frontend";

fs::path SourceRoot() { return fs::path(TUSKARA_SOURCE_CONTENT_DIR).parent_path(); }

bool IsSource(const fs::path& file) { return file.extension() == ".h" || file.extension() == ".cpp"; }

// The room of a path relative to the source root ("screens/mainUI.cpp", "platform/engine/Engine.h").
std::string RoomOf(const std::string& path) {
    const std::size_t first = path.find('/');
    if (first == std::string::npos) return {};
    const std::string top = path.substr(0, first);
    if (top != "platform") return top;
    const std::size_t second = path.find('/', first + 1);
    return second == std::string::npos ? top : path.substr(0, second);
}

std::optional<std::size_t> FloorOf(const std::string& room) {
    for (std::size_t floor = 0; floor < kFloors.size(); ++floor)
        for (const std::string& listed : kFloors[floor])
            if (listed == room) return kFloors.size() - floor;  // the ground is floor 1
    return std::nullopt;
}

bool OutsideTheFloors(const std::string& top) {
    if (top.starts_with(".") || top.starts_with("build")) return true;
    for (const std::string& outside : kOutsideTheFloors)
        if (top == outside) return true;
    return false;
}

// An include names a room when its first folder is one of the source root's: on the floors or outside them.
bool NamesARoom(const std::string& include) {
    const std::size_t slash = include.find('/');
    if (slash == std::string::npos) return false;
    const std::string top = include.substr(0, slash);
    return top == "platform" || FloorOf(top).has_value() || OutsideTheFloors(top);
}

// Why `file` may not include `include`, or nothing when it may. Includes of other libraries ("Recast.h",
// <vector>) are not rooms and are left alone.
std::optional<std::string> Refusal(const std::string& file, const std::string& include) {
    const std::string from = RoomOf(file);
    const std::optional<std::size_t> fromFloor = FloorOf(from);
    if (!fromFloor) return file + " stands in " + from + ", a folder on no floor";
    if (!NamesARoom(include)) return std::nullopt;
    const std::string to = RoomOf(include);
    const std::optional<std::size_t> toFloor = FloorOf(to);
    if (!toFloor) return file + " includes " + include + " from " + to + ", a folder on no floor";
    if (to == from || *toFloor < *fromFloor) return std::nullopt;
    if (*toFloor == *fromFloor) return file + " includes " + include + " from its neighbour " + to;
    return file + " includes " + include + ", which stands above it";
}

struct Include {
    std::string file;  // relative to the source root
    int line = 0;
    std::string target;
    bool angled = false;
};

std::vector<Include> IncludesOf(const fs::path& root, const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    const std::string relative = fs::relative(file, root).generic_string();
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (std::regex_search(text, match, kInclude))
            found.push_back({relative, line, match[2].str(), match[1].str() == "<"});
    }
    return found;
}

// Every source file that stands on the floors (or in a top folder that should), relative to the root.
std::vector<fs::path> TreeFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || OutsideTheFloors(top.path().filename().string())) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path()))
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    return files;
}

std::vector<Include> TreeIncludes(const fs::path& root) {
    std::vector<Include> all;
    for (const fs::path& file : TreeFiles(root)) {
        const std::vector<Include> found = IncludesOf(root, file);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

std::string Where(const Include& include) { return include.file + ":" + std::to_string(include.line); }

}  // namespace

TEST(IncludeFloors, ARoomIncludesOnlyItselfAndTheFloorsBelow) {
    struct Case {
        const char* file;
        const char* include;
        bool refused;
    };
    const Case cases[] = {
        {"app/MainController.cpp", "screens/mainUI.h", false},
        {"app/MainController.cpp", "app/MainController.h", false},
        {"screens/mainUI.cpp", "app/MainController.h", true},            // up a floor
        {"screens/mainUI.cpp", "settings/optionUI.h", true},             // a neighbour
        {"ui/UIBase.cpp", "simulation/ParkStats.h", true},               // a neighbour
        {"tables/TableManager.h", "holders/Singleton.h", false},
        {"holders/Singleton.h", "tables/TableManager.h", true},
        {"tables/ZooTable.cpp", "platform/engine/Engine.h", false},
        {"platform/engine/Engine.cpp", "tables/TableManager.h", true},  // the platform knows no game
        {"platform/engine/GameObject.h", "platform/reactive/DisposeBag.h", false},
        {"platform/reactive/Subject.h", "platform/engine/Engine.h", true},
        {"platform/engine/Sprite.h", "platform/widgets/Color.h", true},
        {"platform/cloud/SavedGames.h", "platform/savefile/SaveFile.h", true},  // a neighbour inside
        {"platform/cloud/SlotFile.cpp", "platform/Log.h", false},
        {"platform/Log.cpp", "platform/net/WebRequest.h", true},          // the root is ground
        {"platform/navigation/NavigationSurface.cpp", "Recast.h", false},  // not a room
        {"economy/GameDocument.cpp", "tests/support/Fixture.h", true},   // the tests stand on no floor
        {"plugins/Extra.cpp", "economy/GameDocument.h", true},             // a folder on no floor
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(c.file, c.include).has_value(), c.refused) << c.file << " -> " << c.include;
}

TEST(IncludeFloors, NoIncludeOfTheTreeRunsBackUpAFloor) {
    const fs::path root = SourceRoot();
    for (const fs::path& file : TreeFiles(root)) {
        const std::string relative = fs::relative(file, root).generic_string();
        EXPECT_TRUE(FloorOf(RoomOf(relative)).has_value()) << relative << " stands in a folder on no floor";
    }
    const std::vector<Include> includes = TreeIncludes(root);
    ASSERT_FALSE(includes.empty()) << "no sources found under " << root;
    for (const Include& include : includes) {
        if (include.angled) continue;
        if (const std::optional<std::string> refusal = Refusal(include.file, include.target))
            ADD_FAILURE() << Where(include) << ": " << *refusal;
    }
}

TEST(IncludeFloors, OnlyTheWindowIncludesSdlOrImGui) {
    for (const Include& include : TreeIncludes(SourceRoot())) {
        const bool window = include.target.starts_with("SDL") || include.target.starts_with("imgui");
        if (window && RoomOf(include.file) != kWindowRoom)
            ADD_FAILURE() << Where(include) << " includes " << include.target << " outside the window";
    }
}
