#include <gtest/gtest.h>

#include <sstream>

#include "cli/CheckContent.h"
#include "tables/TranslationSource.h"
#include "tests/tables/ContentFolder.h"
#include "tests/tables/SampleTables.h"

namespace {

class CheckContentTest : public testing::Test {
protected:
    void SetUp() override {
        WriteSampleTables(folder);
        std::filesystem::create_directories(folder.Root() / "Localization");
        folder.Write(TranslationSource::kResourcePath, "key,English,Korean\nExit_Msg,Quit?,종료할까요?\n");
    }

    int Run() { return CheckContent(folder.Root(), out, err); }

    ContentFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CheckContentTest, SoundContentPrintsEachTableAndItsRows) {
    const auto rootBefore = platform::TextResources::Root();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(
        out.str(),
        "CSV/zootable: 2 rows\nCSV/attendtable: 2 rows\nCSV/shoptable: 2 rows\nCSV/diamondshoptable: 2 rows\n"
        "CSV/questtable: 1 rows\nCSV/sequencetable: 1 rows\nCSV/itemtable: 3 rows\n"
        "Localization/translation: 1 terms\ncontent folder: " + folder.Root().string() + "\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(platform::TextResources::Root(), rootBefore);
}

TEST_F(CheckContentTest, AMissingOrEmptyTableFileIsAnError) {
    folder.Remove(TableManager::kShopTablePath);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err.str(),
              "CSV/shoptable: missing table file " + (folder.Root() / "CSV/shoptable.csv").string() + "\n");
    EXPECT_EQ(out.str(), "");

    WriteSampleTables(folder);
    folder.Write(TableManager::kQuestTablePath, "");
    err.str("");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err.str(),
              "CSV/questtable: empty table file " + (folder.Root() / "CSV/questtable.csv").string() + "\n");
}

TEST_F(CheckContentTest, ALoadErrorIsPrintedExactlyOnOneLine) {
    const auto rootBefore = platform::TextResources::Root();
    folder.Write(TableManager::kDiamondShopTablePath, "key,name,initcost\n1,diamond_cafe,ten\n");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err.str(),
              "[ MTCsvParse.TrySetProperty() Error ] path(CSV/diamondshoptable), row(0), col(1), Value(ten), "
              "PropertyInfo.Name(initcost), Exception.ToString(CellConversionError: \"ten\" is not a 32-bit "
              "integer)\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(platform::TextResources::Root(), rootBefore);
}

TEST_F(CheckContentTest, ABrokenTranslationSourceIsAnError) {
    folder.Write(TranslationSource::kResourcePath, "key,English\nExit_Msg,Quit?\nExit_Msg,Leave?\n");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err.str(),
              "[ TranslationSource Error ] path(Localization/translation), row(1): repeated key \"Exit_Msg\" "
              "(first in row 0)\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
