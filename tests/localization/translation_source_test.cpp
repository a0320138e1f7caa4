/*
 * Checks how a CSV text with one column per language becomes the terms used for lookup, and how
 * faulty content is reported. Parse works on text handed to it, so the first two tests need no
 * file. The others place files in a temporary content folder and go through Read, Check or Load.
 * Load hands its terms to Localization, Check merely counts them, and a failed Load must leave the
 * earlier terms in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/localization/Localization.h"
#include "platform/resources/TextResources.h"
#include "tables/TableLoadError.h"
#include "tables/TranslationSource.h"
#include "tests/localization/LocalizationScope.h"
#include "tests/localization/LoggedWarnings.h"
#include "tests/support/TempDir.h"

namespace {

using platform::Localization;

// Parse receives the text itself, so this path serves as the label that errors carry, in the form
// path(Localization/sample).
constexpr const char* kPath = "Localization/sample";

TEST(TranslationSource, ReadsEachLanguageAndLeavesEmptyTextsToTheFallback) {
    const auto terms = TranslationSource::Parse(
        "key,English,Korean,Russian\n"
        "Exit_Msg,Quit now?,종료할까요?,\n"
        "save_fail,Could not save.<br>Try again later.<br>,저장 실패,\n",
        kPath);
    // Russian has no text in any row, yet its column still counts as a language, with an empty
    // map.
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms.at("English").at("Exit_Msg"), "Quit now?");
    // Each <br> becomes a line break, including the one at the end of the text.
    EXPECT_EQ(terms.at("English").at("save_fail"), "Could not save.\nTry again later.\n");
    EXPECT_EQ(terms.at("Korean").at("Exit_Msg"), "종료할까요?");
    EXPECT_TRUE(terms.at("Russian").empty());
}

TEST(TranslationSource, ContentErrorsNameTheSourceAndTheRow) {
    struct Case {
        const char* name;
        const char* text;
        const char* where;  // the row, or the path alone for a problem of the header
        const char* problem;
    };
    // Rows are counted from 0 after the header, so in the first case the keys a, b, a are rows 0,
    // 1 and 2. A blank line takes a row number as well. A comma always separates cells: "Hello,
    // you" makes four cells under three columns, hence the long row.
    const Case cases[] = {
        {"repeated key", "key,English\na,A\nb,B\na,C\n", "row(2)", "repeated key \"a\" (first in row 0)"},
        {"short row", "key,English,Korean\na,A,에이\nb,B\n", "row(1)", "short row"},
        {"comma inside a text", "key,English,Korean\na,Hello, you,안녕\n", "row(0)", "long row"},
        {"blank line", "key,English\na,A\n\nb,B\n", "row(1)", "short row"},
        {"no English text", "key,English,Korean\na,,에이\n", "row(0)", "no English text for \"a\""},
        {"empty key", "key,English\n,A\n", "row(0)", "empty key"},
        {"no English column", "key,Korean\na,에이\n", "path(Localization/sample):", "no \"English\" column"},
        {"header without key", "term,English\na,A\n",
         "path(Localization/sample):", "must start with \"key\""},
        {"misspelt language", "key,English,Korea\na,A,에이\n",
         "path(Localization/sample):", "unknown language column \"Korea\""},
        {"repeated language", "key,English,English\na,A,B\n",
         "path(Localization/sample):", "repeated language column \"English\""},
        {"empty text", "", "path(Localization/sample):", "empty translation source"},
    };
    for (const Case& c : cases) {
        // Caught by hand instead of with EXPECT_THROW because the message itself is examined. A
        // case that raises no error is recorded, and the loop goes on to the next one.
        try {
            TranslationSource::Parse(c.text, kPath);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const TableLoadError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("path(Localization/sample)"), std::string::npos)
                << c.name << ": " << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << c.name << ": " << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << c.name << ": one line";
        }
    }
}

// Points the text resources at a temporary content folder.
class TranslationResource : public testing::Test {
protected:
    void SetUp() override { platform::TextResources::SetRoot(folder.path()); }
    void TearDown() override { platform::TextResources::SetRoot(previousRoot); }

    // The root found at the start is read during construction, before SetUp replaces it. TearDown
    // restores it while the folder still exists, and the scope clears the shared terms before and
    // after each test.
    testsupport::TempDir folder;
    std::filesystem::path previousRoot = platform::TextResources::Root();
    LocalizationScope localization;
};

TEST_F(TranslationResource, LoadHandsTheTermsToTheLookup) {
    folder.Write("Localization/translation.csv",
                 "key,English,Korean\nExit_Msg,Quit now?,종료할까요?\nstep00,Hi,\n");
    // The count is of terms, not of texts: two rows, although the file holds three texts that are
    // not empty.
    EXPECT_EQ(TranslationSource::Load(), 2u);
    Localization::SetCurrentLanguage("Korean");
    EXPECT_EQ(Localization::Translate("Exit_Msg"), "종료할까요?");
    // The Korean cell of step00 is empty, so the lookup goes on to English.
    EXPECT_EQ(Localization::Translate("step00"), "Hi");
}

TEST_F(TranslationResource, CheckCountsTheTermsWithoutHandingThemOver) {
    folder.Write("Localization/translation.csv", "key,English\nExit_Msg,Quit now?\nstep00,Hi\n");
    EXPECT_EQ(TranslationSource::Check(), 2u);
    const LoggedWarnings warnings;
    // Getting the term itself back, together with one warning, proves that Check passed nothing
    // on.
    EXPECT_EQ(Localization::Translate("Exit_Msg"), "Exit_Msg");
    EXPECT_EQ(warnings.Lines().size(), 1u);
}

TEST_F(TranslationResource, AFailedLoadKeepsTheTermsHeldBefore) {
    folder.Write("Localization/translation.csv", "key,English\nExit_Msg,Quit now?\n");
    TranslationSource::Load();
    // The repeated key makes the file invalid after its first row was readable. "Leave?" must not
    // show up, so terms may be handed over only once the whole file has been accepted.
    folder.Write("Localization/broken.csv", "key,English\nExit_Msg,Leave?\nExit_Msg,Go?\n");
    EXPECT_THROW(TranslationSource::Load("Localization/broken"), TableLoadError);
    EXPECT_EQ(Localization::Translate("Exit_Msg"), "Quit now?");
}

TEST_F(TranslationResource, AMissingSourceIsAnErrorNamingItsFile) {
    try {
        // Nothing was written into the folder, so the file is missing. The error has to name both
        // the source's path and the file with its extension.
        TranslationSource::Read();
        ADD_FAILURE() << "no error";
    } catch (const TableLoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("path(Localization/translation)"), std::string::npos) << message;
        EXPECT_NE(message.find("translation.csv"), std::string::npos) << message;
    }
}

}  // namespace
