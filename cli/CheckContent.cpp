#include "cli/CheckContent.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/TextResources.h"
#include "tables/Singleton.h"
#include "tables/TableLoadError.h"
#include "tables/TableManager.h"
#include "tables/TranslationSource.h"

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
    PrintCount(out, TableManager::kZooTablePath, tables.ZooTable);
    PrintCount(out, TableManager::kAttendTablePath, tables.AttendTable);
    PrintCount(out, TableManager::kShopTablePath, tables.ShopTable);
    PrintCount(out, TableManager::kDiamondShopTablePath, tables.DiamondShopTable);
    PrintCount(out, TableManager::kQuestTablePath, tables.QuestTable);
    PrintCount(out, TableManager::kSequenceTablePath, tables.SequenceTable);
    PrintCount(out, TableManager::kItemTablePath, tables.ItemTable);
    out << TranslationSource::kResourcePath << ": " << translationTerms << " terms\n";
    out << "content folder: " << contentDir.string() << '\n';
    return 0;
}
