#include "cli/CheckContent.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ParkArt.h"
#include "platform/art/VectorPicture.h"
#include "platform/audio/SoundNames.h"
#include "platform/bundles/AssetBundleRequest.h"
#include "platform/bundles/PictureGlyphs.h"
#include "platform/resources/TextResources.h"
#include "simulation/ParkLayout.h"
#include "holders/Singleton.h"
#include "tables/TableLoadError.h"
#include "tables/TableManager.h"
#include "tables/TranslationCheck.h"
#include "tables/TranslationSource.h"
#include "ui/TutorialSteps.h"

namespace {

// Points the text resources at a folder for as long as it lives.
class ContentRootScope {
public:
    explicit ContentRootScope(const std::filesystem::path& root)
        : _previous(platform::TextResources::Root()) {
        platform::TextResources::SetRoot(root);
    }
    ~ContentRootScope() { platform::TextResources::SetRoot(_previous); }
    ContentRootScope(const ContentRootScope&) = delete;
    ContentRootScope& operator=(const ContentRootScope&) = delete;

private:
    std::filesystem::path _previous;
};

// A missing or empty table loads as nothing without an error, which the game cannot run with.
std::optional<std::string> MissingTableProblem(const std::filesystem::path& contentDir) {
    for (const std::string_view path : TableManager::kLoadOrder) {
        const std::string resource(path);
        const auto text = platform::TextResources::Load(resource);
        const std::filesystem::path expected = contentDir / (resource + ".csv");
        if (!text) return resource + ": missing table file " + expected.string();
        if (text->empty()) {
            const auto found = platform::TextResources::Locate(resource);
            return resource + ": empty table file " + (found ? found->string() : expected.string());
        }
    }
    return std::nullopt;
}

// The art bundles the start-up loads, in its order, and the folder of the sounds.
constexpr std::array<const char*, 3> kBundleFolders{"animal", "item", "particle"};
constexpr const char* kSoundFolder = "sound";

// What the art and sound checks found: the lines to print when all is well, else every problem.
struct MediaReport {
    std::vector<std::string> lines;
    std::vector<std::string> problems;
};

// A drawing is rasterised at whatever size the park shows it; one that does not open, or draws nothing at the
// smallest or the largest size, would leave a hole in the park.
constexpr std::array<int, 2> kDrawingCheckHeights{4, 512};

void CheckDrawing(const std::filesystem::path& folder, const std::string& bundle, const std::string& name,
                  const std::string& file, MediaReport& report) {
    const std::string what = bundle + ": the drawing " + (folder / file).string() + " of \"" + name + "\"";
    if (!std::filesystem::is_regular_file(folder / file)) {
        report.problems.push_back(what + " is missing");
        return;
    }
    std::string error;
    const auto drawing = platform::VectorPicture::Open(folder / file, &error);
    if (!drawing) {
        report.problems.push_back(what + " cannot be read: " + error);
        return;
    }
    for (const int height : kDrawingCheckHeights) {
        const int width = std::max(1, static_cast<int>(static_cast<float>(height) * drawing->aspect()));
        const platform::RasterImage image = drawing->Rasterise(width, height);
        if (std::none_of(image.pixels.begin(), image.pixels.end(), [](uint32_t pixel) { return pixel >> 24; }))
            report.problems.push_back(what + " draws nothing at " + std::to_string(height) + " pixels tall");
    }
}

// The window draws each asset of a bundle's manifest from its glyph; an asset without one never shows.
void CheckBundle(const std::filesystem::path& folder, const std::string& name, MediaReport& report) {
    platform::AssetBundleRequest request(folder.string());
    const auto bundle = request.bundle();
    if (!bundle) {
        report.problems.push_back(name + ": " + request.error());
        return;
    }
    const std::filesystem::path list = folder / platform::kPictureGlyphsFile;
    std::map<std::string, std::string> glyphs;
    try {
        glyphs = platform::ReadPictureGlyphs(list);
    } catch (const std::runtime_error& error) {
        report.problems.push_back(name + ": " + error.what());
        return;
    }
    const std::set<std::string> assets(bundle->assetNames.begin(), bundle->assetNames.end());
    for (const std::string& asset : bundle->assetNames) {
        if (!glyphs.contains(asset))
            report.problems.push_back(name + ": " + list.string() + " has no picture for \"" + asset + "\"");
    }
    for (const auto& [asset, glyph] : glyphs)
        if (platform::IsDrawingFile(glyph)) CheckDrawing(folder, name, asset, glyph, report);
    report.lines.push_back(name + ": " + std::to_string(assets.size()) + " pictures");
}

// A sound without its file plays silently, so the content must carry every one the game plays.
void CheckSounds(const std::filesystem::path& folder, MediaReport& report) {
    for (const std::string sound : platform::SoundNames::All) {
        const std::filesystem::path file = folder / (sound + ".wav");
        if (!std::filesystem::is_regular_file(file))
            report.problems.push_back(std::string(kSoundFolder) + ": missing file " + file.string() +
                                      " for the sound \"" + sound + "\"");
    }
    report.lines.push_back(std::string(kSoundFolder) + ": " +
                           std::to_string(platform::SoundNames::All.size()) + " sounds");
}

// Only the folders present are checked, so a folder holding just the tables can still be checked.
MediaReport CheckMedia(const std::filesystem::path& contentDir) {
    MediaReport report;
    for (const std::string bundle : kBundleFolders) {
        if (std::filesystem::is_directory(contentDir / bundle))
            CheckBundle(contentDir / bundle, bundle, report);
    }
    if (std::filesystem::is_directory(contentDir / kSoundFolder))
        CheckSounds(contentDir / kSoundFolder, report);
    return report;
}

// The start-up builds the park from its layout and the zoo table together; a zoo key the layout has no
// enclosure for stops it there, so the check runs the same rules. A folder without the park is checked
// without it, like the media folders.
constexpr const char* kParkFolder = "park";
constexpr const char* kParkPicturesBundle = "item";

// Every picture the park is dressed with must be in the item bundle's list (the list's own rows are checked
// with the bundle).
void CheckParkPictures(const std::filesystem::path& contentDir, const ParkLayout& layout, const ZooRows& zoo,
                       MediaReport& report) {
    const std::filesystem::path list = contentDir / kParkPicturesBundle / platform::kPictureGlyphsFile;
    if (!std::filesystem::is_regular_file(list)) return;
    std::map<std::string, std::string> glyphs;
    try {
        glyphs = platform::ReadPictureGlyphs(list);
    } catch (const std::runtime_error&) {
        return;  // told by the bundle's check
    }
    for (const std::string& name : ParkArt::PictureNames(layout, zoo))
        if (!glyphs.contains(name))
            report.problems.push_back(std::string(ParkLayout::kResourcePath) + ": the park's picture \"" + name +
                                      "\" is not in " + list.string());
}

void CheckParkLayout(const std::filesystem::path& contentDir, const TableManager& tables, MediaReport& report) {
    if (!std::filesystem::is_directory(contentDir / kParkFolder)) return;
    if (!tables.ZooTable) {
        report.problems.push_back(std::string(ParkLayout::kResourcePath) + ": the zoo table is not loaded");
        return;
    }
    try {
        const ParkLayout layout = ParkLayout::Load(*tables.ZooTable);
        CheckParkPictures(contentDir, layout, *tables.ZooTable, report);
        report.lines.insert(report.lines.begin(), std::string(ParkLayout::kResourcePath) + ": " +
                                                      std::to_string(layout.pieces().size()) + " pieces");
    } catch (const ParkLayoutError& error) {
        report.problems.push_back(error.what());
    }
}

// The tutorial's step list, with every message a term of the translation source; checked when its folder is
// there, like the park.
constexpr const char* kTutorialFolder = "tutorial";

void CheckTutorialSteps(const std::filesystem::path& contentDir, MediaReport& report) {
    if (!std::filesystem::is_directory(contentDir / kTutorialFolder)) return;
    try {
        const auto steps = TutorialSteps::Check(TranslationSource::Read());
        report.lines.insert(report.lines.begin(),
                            std::string(TutorialSteps::kResourcePath) + ": " + std::to_string(steps.size()) + " steps");
    } catch (const TableLoadError& error) {
        report.problems.push_back(error.what());
    }
}

template <typename Rows>
void PrintCount(std::ostream& out, std::string_view path, const std::shared_ptr<Rows>& rows) {
    out << path << ": " << (rows ? rows->size() : 0) << " rows\n";
}

}  // namespace

int CheckContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
    const ContentRootScope scope(contentDir);
    if (const auto problem = MissingTableProblem(contentDir)) {
        err << *problem << '\n';
        return 1;
    }
    TableManager& tables = Singleton<TableManager>::Instance();
    std::size_t translationTerms = 0;
    try {
        tables.Init([] {});
        translationTerms = TranslationSource::Check();
    } catch (const TableLoadError& error) {
        err << error.what() << '\n';
        return 1;
    }
    MediaReport media = CheckMedia(contentDir);
    CheckParkLayout(contentDir, tables, media);
    CheckTutorialSteps(contentDir, media);
    for (std::string& problem : TranslationCheck::Problems()) media.problems.push_back(std::move(problem));
    if (!media.problems.empty()) {
        for (const std::string& problem : media.problems) err << problem << '\n';
        return 1;
    }
    PrintCount(out, TableManager::kZooTablePath, tables.ZooTable);
    PrintCount(out, TableManager::kAttendTablePath, tables.AttendTable);
    PrintCount(out, TableManager::kShopTablePath, tables.ShopTable);
    PrintCount(out, TableManager::kDiamondShopTablePath, tables.DiamondShopTable);
    PrintCount(out, TableManager::kQuestTablePath, tables.QuestTable);
    PrintCount(out, TableManager::kSequenceTablePath, tables.SequenceTable);
    PrintCount(out, TableManager::kItemTablePath, tables.ItemTable);
    out << TranslationSource::kResourcePath << ": " << translationTerms << " terms\n";
    for (const std::string& line : media.lines) out << line << '\n';
    out << "content folder: " << contentDir.string() << '\n';
    return 0;
}
