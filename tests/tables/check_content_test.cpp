#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CheckContent.h"
#include "platform/audio/SoundNames.h"
#include "tables/TranslationCheck.h"
#include "tables/TranslationSource.h"
#include "tests/tables/ContentFolder.h"
#include "tests/tables/SampleTables.h"
#include "support/TempDir.h"

namespace {

class CheckContentTest : public testing::Test {
protected:
    void SetUp() override {
        WriteSampleTables(folder);
        // ContentFolder creates just the CSV folder, and its Write makes no folders, so this one
        // must exist before the translation is written.
        std::filesystem::create_directories(folder.Root() / "Localization");
        // Exit_Msg is the single term, which the tutorial cases below also use as a valid message.
        folder.Write(TranslationSource::kResourcePath, "key,English,Korean\nExit_Msg,Quit?,종료할까요?\n");
    }

    // The streams are not emptied here, so a test that runs the check twice must clear them itself
    // to compare the second result alone.
    int Run() { return CheckContent(folder.Root(), out, err); }

    // A file under the content folder, with its folders.
    void WriteFile(const std::filesystem::path& relative, const std::string& text) const {
        // Unlike ContentFolder::Write, this adds no ".csv" ending and creates the parent folders.
        std::filesystem::create_directories((folder.Root() / relative).parent_path());
        std::ofstream(folder.Root() / relative, std::ios::binary) << text;
    }
    // The three bundles with every asset pictured, and every sound's file.
    void WriteMedia() const {
        // A manifest lists the names of a bundle's assets, and pictures.csv must have a row for
        // each of them.
        WriteFile("animal/manifest.txt", "horse\ndeer\n");
        WriteFile("animal/pictures.csv", "name,glyph\nhorse,\U0001F40E\ndeer,\U0001F98C\n");
        // The item bundle has CRLF line ends, so both kinds are covered by the tests that use the
        // complete media.
        WriteFile("item/manifest.txt", "gold_icon\r\nlock\r\nmale_1\r\n");
        WriteFile("item/pictures.csv",
                  "name,glyph\r\ngold_icon,\U0001FA99\r\nlock,\U0001F512\r\nmale_1,\U0001F468\r\n");
        WriteFile("particle/manifest.txt", "showanimal\n");
        WriteFile("particle/pictures.csv", "name,glyph\nshowanimal,\u2728\n");
        // Four bytes are enough for a sound file to pass, so the check looks for the file and not
        // for playable audio.
        for (const std::string sound : platform::SoundNames::All)
            WriteFile("sound/" + sound + ".wav", "RIFF");
    }

    ContentFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CheckContentTest, SoundContentPrintsEachTableAndItsRows) {
    const auto rootBefore = platform::TextResources::Root();
    EXPECT_EQ(Run(), 0);
    // With neither media folders nor a tutorial, the report goes straight from the terms to the
    // content folder.
    EXPECT_EQ(
        out.str(),
        "CSV/zootable: 2 rows\nCSV/attendtable: 2 rows\nCSV/shoptable: 2 rows\nCSV/diamondshoptable: 2 rows\n"
        "CSV/questtable: 1 rows\nCSV/sequencetable: 1 rows\nCSV/itemtable: 3 rows\n"
        "Localization/translation: 1 terms\ncontent folder: " + folder.Root().string() + "\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(platform::TextResources::Root(), rootBefore);
}

TEST_F(CheckContentTest, BundlesAndSoundsPrintTheirCountsBeforeTheContentFolder) {
    WriteMedia();
    EXPECT_EQ(Run(), 0) << err.str();
    // The report's end is compared as a whole, which fixes the order of the bundles and puts the
    // sounds after them.
    const std::string tail =
        "Localization/translation: 1 terms\nanimal: 2 pictures\nitem: 3 pictures\n"
        "particle: 1 pictures\nsound: " +
        std::to_string(platform::SoundNames::All.size()) +
        " sounds\ncontent folder: " + folder.Root().string() + "\n";
    // Without this guard the subtraction below would wrap around for a short report and substr
    // would throw.
    ASSERT_GE(out.str().size(), tail.size());
    EXPECT_EQ(out.str().substr(out.str().size() - tail.size()), tail) << out.str();
    EXPECT_EQ(err.str(), "");
}

// Each folder is checked only where it exists: a folder of tables alone is still checked.
TEST_F(CheckContentTest, OnlyThePresentMediaFoldersAreChecked) {
    WriteFile("item/manifest.txt", "lock\n");
    WriteFile("item/pictures.csv", "name,glyph\nlock,\U0001F512\n");
    EXPECT_EQ(Run(), 0) << err.str();
    EXPECT_NE(out.str().find("terms\nitem: 1 pictures\ncontent folder: "), std::string::npos) << out.str();
    // The absent folders must leave no line at all, not a line with a count of zero.
    EXPECT_EQ(out.str().find("animal:"), std::string::npos);
    EXPECT_EQ(out.str().find("sound:"), std::string::npos);
}

// One way to spoil the complete media: files are replaced first, then others removed, and the
// expected lines must make up the whole error output.
struct MediaFault {
    const char* label;
    std::vector<std::pair<std::string, std::string>> files;  // written over the complete media
    std::vector<std::string> removed;
    std::vector<std::string> expected;  // the error lines, with {root} for the content folder
};

TEST_F(CheckContentTest, AMissingPictureOrSoundIsAnErrorNamingTheFileAndTheName) {
    const std::vector<MediaFault> faults = {
        {"an asset without a picture",
         {{"item/manifest.txt", "gold_icon\nlock\nbus\n"}},
         {},
         {"item: {root}/item/pictures.csv has no picture for \"bus\""}},
        {"two missing, both told",
         {{"animal/pictures.csv", "name,glyph\n"}},
         {},
         {"animal: {root}/animal/pictures.csv has no picture for \"horse\"",
          "animal: {root}/animal/pictures.csv has no picture for \"deer\""}},
        {"no pictures list",
         {},
         {"particle/pictures.csv"},
         {"particle: the pictures list {root}/particle/pictures.csv cannot be read"}},
        {"a broken pictures row",
         {{"particle/pictures.csv", "name,glyph\nshowanimal\n"}},
         {},
         {"particle: {root}/particle/pictures.csv, row 1: needs name,glyph"}},
        {"no manifest",
         {},
         {"animal/manifest.txt"},
         {"animal: no bundle at {root}/animal (its manifest.txt cannot be read)"}},
        {"a drawing without its file",
         {{"item/pictures.csv", "name,glyph\ngold_icon,\U0001FA99\nlock,art/lock.svg\nmale_1,\U0001F468\n"}},
         {},
         {"item: the drawing {root}/item/art/lock.svg of \"lock\" is missing"}},
        {"a drawing that draws nothing, at the smallest and the largest size",
         {{"item/pictures.csv", "name,glyph\ngold_icon,\U0001FA99\nlock,art/lock.svg\nmale_1,\U0001F468\n"},
          {"item/art/lock.svg",
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"20\"><g/></svg>"}},
         {},
         {"item: the drawing {root}/item/art/lock.svg of \"lock\" draws nothing at 4 pixels tall",
          "item: the drawing {root}/item/art/lock.svg of \"lock\" draws nothing at 512 pixels tall"}},
        {"a drawing that is no svg",
         {{"item/pictures.csv", "name,glyph\ngold_icon,\U0001FA99\nlock,art/lock.svg\nmale_1,\U0001F468\n"},
          {"item/art/lock.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"5\" height=\"5\"/></svg>"}},
         {},
         {"item: the drawing {root}/item/art/lock.svg of \"lock\" cannot be read: has no size of its own (give "
          "the svg a width and height)"}},
        {"a sound without its file",
         {},
         {"sound/Itemget.wav"},
         {"sound: missing file {root}/sound/Itemget.wav for the sound \"Itemget\""}},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.label);
        WriteMedia();
        for (const auto& [file, text] : fault.files) WriteFile(file, text);
        for (const auto& file : fault.removed) std::filesystem::remove(folder.Root() / file);
        out.str("");
        err.str("");
        EXPECT_EQ(Run(), 1);
        std::string expected;
        for (const auto& line : fault.expected)
            expected += std::regex_replace(line, std::regex("\\{root\\}"), folder.Root().string()) + "\n";
        EXPECT_EQ(err.str(), expected);
        EXPECT_EQ(out.str(), "");
        std::filesystem::remove_all(folder.Root() / "animal");
        std::filesystem::remove_all(folder.Root() / "item");
        std::filesystem::remove_all(folder.Root() / "particle");
        std::filesystem::remove_all(folder.Root() / "sound");
    }
}

// The content the game ships carries every bundle and every sound, so all their lines are printed.
TEST(CheckShippedContent, PassesWithEveryBundleAndTheSounds) {
    // The build supplies this path; the test stands outside the fixture because it needs no
    // temporary folder.
    const std::filesystem::path shipped = TUSKARA_SOURCE_CONTENT_DIR;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(CheckContent(shipped, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // The counts may change with the content, but bundles and layout must not be empty, and the 13
    // tutorial steps are fixed: a change to the step list needs a change here. The number of
    // sounds comes from SoundNames::All.
    const std::regex lines(
        std::string(
            "(CSV/[a-z]+: [0-9]+ rows\n){7}Localization/translation: [0-9]+ terms\n"
            "tutorial/steps: 13 steps\npark/layout: [1-9][0-9]* pieces\nanimal: [1-9][0-9]* pictures\nitem: [1-9][0-9]* pictures\nparticle: [1-9][0-9]* pictures\n") +
        "sound: " + std::to_string(platform::SoundNames::All.size()) + " sounds\ncontent folder: [^\n]+\n");
    // regex_match must cover the whole text, so an extra, missing or reordered line fails.
    EXPECT_TRUE(std::regex_match(out.str(), lines)) << out.str();
}

// The park is dressed with pictures of the item bundle by name; one missing from its list is told by name.
TEST(CheckShippedContent, APictureTheParkIsDressedWithMustBeInTheItemList) {
    testsupport::TempDir scratch;
    const std::filesystem::path root = scratch.path() / "content";
    std::filesystem::copy(TUSKARA_SOURCE_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
    for (const char* file : {"item/pictures.csv", "item/manifest.txt"}) {
        std::ifstream in(root / file);
        std::string kept, line;
        while (std::getline(in, line))
            if (line.rfind("bench", 0) != 0 && line.rfind("habitat_bear", 0) != 0) kept += line + "\n";
        in.close();
        std::ofstream(root / file, std::ios::binary) << kept;
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(CheckContent(root, out, err), 1);
    const std::string list = (root / "item/pictures.csv").string();
    EXPECT_EQ(err.str(), "park/layout: the park's picture \"bench\" is not in " + list +
                             "\npark/layout: the park's picture \"habitat_bear\" is not in " + list + "\n");
}

TEST_F(CheckContentTest, AMissingOrEmptyTableFileIsAnError) {
    folder.Remove(TableManager::kShopTablePath);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err.str(),
              "CSV/shoptable: missing table file " + (folder.Root() / "CSV/shoptable.csv").string() + "\n");
    EXPECT_EQ(out.str(), "");

    // This brings back the removed shop table, leaving the empty quest table as the sole fault of
    // the second run.
    WriteSampleTables(folder);
    folder.Write(TableManager::kQuestTablePath, "");
    err.str("");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err.str(),
              "CSV/questtable: empty table file " + (folder.Root() / "CSV/questtable.csv").string() + "\n");
}

TEST_F(CheckContentTest, ALoadErrorIsPrintedExactlyOnOneLine) {
    const auto rootBefore = platform::TextResources::Root();
    // "ten" cannot become the integer initcost needs, and the converter's own message appears
    // inside the load error.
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
    // Rows are counted from 0 after the header here, so the repeat is in row 1 and the first use
    // in row 0.
    folder.Write(TranslationSource::kResourcePath, "key,English\nExit_Msg,Quit?\nExit_Msg,Leave?\n");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err.str(),
              "[ TranslationSource Error ] path(Localization/translation), row(1): repeated key \"Exit_Msg\" "
              "(first in row 0)\n");
    EXPECT_EQ(out.str(), "");
}

// The tutorial's step list is checked with the rest when its folder is there; each fault names its row.
TEST_F(CheckContentTest, TheTutorialsStepListIsCheckedRowByRow) {
    const std::string header = "name,screen,object,world,message\n";
    struct Case {
        std::string steps;
        std::string error;  // empty when the list is fine
    };
    // Rows in these messages count the header as row 1, so the first step is row 2 and a repeated
    // second step is row 3. A step may leave its target empty, but a screen without an object is
    // refused, and the part after "#" must be a row index, as in upgradeBtn#1.
    const std::vector<Case> cases{
        {header + "step00,,,,Exit_Msg\nstep01,lanes,upgradeBtn#1,,\n", ""},
        {header + "step00,zooinfo,,,\n", "tutorial/steps: row 2: a screen target needs both the screen and the object"},
        {header + "step00,,,,\nstep00,,,Bus,\n", "tutorial/steps: row 3: the step step00 comes twice"},
        {header + ",,,Bus,\n", "tutorial/steps: row 2: the step has no name"},
        {header + "step00,,,,nope\n", "tutorial/steps: row 2: the message nope is not a term of the translation source"},
        {header + "step00,lanes,upgradeBtn#x,,\n",
         "tutorial/steps: row 2: the object \"upgradeBtn#x\" has no valid row index after #"},
        {"name,target,message\nstep00,,\n",
         "tutorial/steps: the columns must be name,screen,object,world,message"},
    };
    // The file is overwritten for each case while the tables and translation from SetUp stay
    // valid, so an error can come just from the step list.
    for (const Case& c : cases) {
        WriteFile("tutorial/steps.csv", c.steps);
        out.str("");
        err.str("");
        EXPECT_EQ(Run(), c.error.empty() ? 0 : 1) << c.steps;
        EXPECT_EQ(err.str(), c.error.empty() ? "" : c.error + "\n");
        if (c.error.empty()) {
            // The text is fixed at 2 steps, so another valid list added to the cases must also
            // have two.
            EXPECT_NE(out.str().find("tutorial/steps: 2 steps\n"), std::string::npos) << out.str();
        }
    }
}

}  // namespace

// A shown language's text must carry the English text's placeholders and markup, and no shown cell may be
// empty; each fault names the row, the column, the key and the cell. A language without any text is not
// offered, so its empty column is no fault.
TEST(TranslationCheckTest, AShownLanguagesTextKeepsTheEnglishPlaceholdersAndMarkup) {
    const std::string header = "key,English,Korean,Taiwan,Russian\n";
    const std::string where = "[ TranslationSource Error ] path(tr), row(0), column(";
    struct Case {
        std::string row;
        std::string problem;  // empty when the row is fine
    };
    const std::vector<Case> cases{
        {"k,Day {0}<br>{1},{1}<br>{0}일,第 {0} 天<br>{1},День {0}<br>{1}\n", ""},
        {"k,Day {0},{0}일,第 {0} 天,День\n",
         "Russian), key(k), cell(\"День\"): placeholders none where the English has {0}"},
        {"k,Day {0},{0}일,第 {1} 天,День {0}\n",
         "Taiwan), key(k), cell(\"第 {1} 天\"): placeholders {1} where the English has {0}"},
        {"k,A<br>B,A<br>B,A<br,A<br>B\n", "Taiwan), key(k), cell(\"A<br\"): a \"<\" without its \">\""},
        {"k,A<br>B,AB,A<br>B,A<br>B\n", "Korean), key(k), cell(\"AB\"): markup none where the English has <br>"},
        {"k,<color=red>A</color>,<color=red>A,<color=red>A</color>,<color=red>A</color>\n",
         "Korean), key(k), cell(\"<color=red>A\"): the tag <color> is never closed"},
        {"k,{0} -> {1},{0} -> {1},{0} -> {1},{0} {1\n",
         "Russian), key(k), cell(\"{0} {1\"): a \"{\" without its \"}\""},
        {"k,Quit?,종료?,,Выйти?\nok,OK,확인,確定,OK\n", "Taiwan), key(k), cell(\"\"): empty text"},
    };
    for (const Case& c : cases) {
        const auto problems = TranslationCheck::Problems(header + c.row, "tr");
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.row << (problems.empty() ? "" : problems.front());
        } else {
            EXPECT_EQ(problems, std::vector<std::string>{where + c.problem}) << c.row;
        }
    }
    EXPECT_TRUE(TranslationCheck::Problems(header + "k,Quit?,종료?,,\n", "tr").empty())
        << "languages without any text are not shown";
}

TEST_F(CheckContentTest, AnEmptyCellOfAShownLanguageIsAnError) {
    folder.Write(TranslationSource::kResourcePath,
                 "key,English,Korean,Russian\nExit_Msg,Quit?,종료할까요?,Выйти?\nbutton_ok,OK,확인,\n");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(err.str(),
              "[ TranslationSource Error ] path(Localization/translation), row(1), column(Russian), "
              "key(button_ok), cell(\"\"): empty text\n");
}
