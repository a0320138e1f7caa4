/*
 * Checks the order in which a text is looked up: the current language, then English, then the term
 * itself with a warning. It also checks when a change of language is announced. Texts and language
 * are state shared by the whole process, so each test holds a LocalizationScope that puts them
 * back. LoggedWarnings collects the warnings that show which lookups failed.
 */
#include "platform/localization/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localization/LocalizationScope.h"
#include "tests/localization/LoggedWarnings.h"

namespace {

using platform::Localization;

// Korean lacks "farewell" on purpose, so that one term has to come from English.
Localization::Terms SampleTerms() {
    return {{"English", {{"greeting", "Hello"}, {"farewell", "Bye"}}}, {"Korean", {{"greeting", "안녕"}}}};
}

TEST(Localization, TranslatesInTheCurrentLanguageAndFallsBackToEnglish) {
    struct Case {
        const char* language;
        const char* term;
        const char* expected;
    };
    const Case cases[] = {
        {"English", "greeting", "Hello"},
        {"Korean", "greeting", "안녕"},
        {"Korean", "farewell", "Bye"},     // no Korean text for this term
        {"Russian", "greeting", "Hello"},  // a language without any text
    };
    const LocalizationScope scope(SampleTerms());
    const LoggedWarnings warnings;
    for (const Case& c : cases) {
        Localization::SetCurrentLanguage(c.language);
        EXPECT_EQ(Localization::Translate(c.term), c.expected) << c.language << " " << c.term;
    }
    // Falling back to English is normal and must stay silent; a warning is for terms that English
    // lacks too.
    EXPECT_TRUE(warnings.Lines().empty());
}

// Four lookups give two warnings: "missing_msg" is reported once although it is asked for three
// times and in two languages.
TEST(Localization, AnUnknownTermShowsItselfAndIsLoggedOncePerTerm) {
    const LocalizationScope scope(SampleTerms());
    const LoggedWarnings warnings;
    Localization::SetCurrentLanguage("Korean");
    EXPECT_EQ(Localization::Translate("missing_msg"), "missing_msg");
    EXPECT_EQ(Localization::Translate("missing_msg"), "missing_msg");
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Localization::Translate("missing_msg"), "missing_msg");
    EXPECT_EQ(Localization::Translate("other_msg"), "other_msg");
    ASSERT_EQ(warnings.Lines().size(), 2u);
    EXPECT_NE(warnings.Lines()[0].find("\"missing_msg\""), std::string::npos) << warnings.Lines()[0];
    EXPECT_NE(warnings.Lines()[1].find("\"other_msg\""), std::string::npos) << warnings.Lines()[1];

    // New texts that still lack the term report it again: the source it was missing from is gone.
    Localization::SetTerms(SampleTerms());
    Localization::Translate("missing_msg");
    EXPECT_EQ(warnings.Lines().size(), 3u);
}

TEST(Localization, AnnouncesOnlyARealChangeOfLanguage) {
    const LocalizationScope scope;
    // Sets a known starting point before subscribing, so this change is not recorded whatever
    // language was active before.
    Localization::SetCurrentLanguage("English");
    std::vector<std::string> announced;
    auto subscription = Localization::LanguageChanged().Subscribe(
        [&](const std::string& language) { announced.push_back(language); });
    Localization::SetCurrentLanguage("English");
    Localization::SetCurrentLanguage("Korean");
    Localization::SetCurrentLanguage("Korean");
    // Of the three calls after subscribing just the first switch to Korean changes anything, so
    // one announcement is expected.
    EXPECT_EQ(announced, std::vector<std::string>{"Korean"});
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
}

}  // namespace
