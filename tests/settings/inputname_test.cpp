#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewards/FirstSessionWorld.h"
#include "player/PlayerName.h"

namespace {

using namespace firstsession;

// Expects Start() to have run on the world; the text is set after showing, so it is what OK reads.
void TypeAndConfirm(FirstSessionWorld& w, const std::string& typed) {
    FirstSessionWorld::Show(inputnameUI::kName);
    w.inputname->inputField->SetText(typed);
    w.inputname->okBtn->Click();
}

// Kept as typed, in any script, with angle brackets and all; only control characters go.
TEST(NameInput, TheNameIsKeptAsTypedWithoutControlCharactersAndSaved) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    const std::vector<Case> cases{
        {"Mina", "Mina"},
        {"박지민", "박지민"},
        {"🐘 Ellie 🐘", "🐘 Ellie 🐘"},
        {"  two  blanks ", "  two  blanks "},
        {"<size=300>Big</size>", "<size=300>Big</size>"},
        {"Tab\tNew\nLine\r", "TabNewLine"},
        {"\x1b[31mRed", "[31mRed"},
        {std::string("nul\0byte", 8), "nulbyte"},
        {"del\x7f and next line\xc2\x85!", "del and next line!"},
        {"", ""},
    };
    for (const Case& c : cases) {
        FirstSessionWorld w;
        w.Start();
        TypeAndConfirm(w, c.typed);
        EXPECT_EQ(w.Player().name.Value(), c.kept);
        EXPECT_EQ(Singleton<SaveLoadController>::Instance().file().Load<std::string>("name"), c.kept);
        EXPECT_FALSE(w.IsShown(inputnameUI::kName));
        EXPECT_FALSE(w.IsShown("MessageBox_OK"));
    }
}

TEST(NameInput, TextThatIsNotUtf8IsRefusedWithAMessageAndTheScreenStays) {
    const std::vector<std::string> cases{
        "\xff",                // never a UTF-8 byte
        "Mi\xc3",              // cut short
        "\xc0\xaf",            // an overlong '/'
        "\xed\xa0\x80",        // a lone surrogate
        "\xf4\x90\x80\x80",    // beyond U+10FFFF
        "ok\x80",              // a stray continuation byte
    };
    for (const std::string& typed : cases) {
        FirstSessionWorld w;
        w.Player().name.SetValue("");
        w.Start();
        TypeAndConfirm(w, typed);
        EXPECT_EQ(w.Player().name.Value(), "");
        EXPECT_FALSE(Singleton<SaveLoadController>::Instance().file().KeyExists("name"));
        EXPECT_TRUE(w.IsShown(inputnameUI::kName));
        EXPECT_TRUE(w.IsShown("MessageBox_OK"));
        EXPECT_EQ(w.world.screens.messageBoxOk->_mainText->text, "That name could not be read.");
    }
}

TEST(NameInput, EnterInTheFieldKeepsTheNameLikeOk) {
    FirstSessionWorld w;
    w.Start();
    FirstSessionWorld::Show(inputnameUI::kName);
    w.inputname->inputField->SetText("Jun");
    w.inputname->inputField->EndEdit();  // leaving the field only ends the edit
    EXPECT_EQ(w.Player().name.Value(), "");
    EXPECT_TRUE(w.IsShown(inputnameUI::kName));
    w.inputname->inputField->Submit();
    EXPECT_EQ(w.Player().name.Value(), "Jun");
    EXPECT_FALSE(w.IsShown(inputnameUI::kName));
}

TEST(PlayerName, ValidTextKeepsEveryByteThatIsNoControlCharacter) {
    // The joiner inside the last emoji is a format character, not a control character; dropping it
    // would split the pair into two pictures.
    const std::string every = "ASCII ~, Latin é, Greek Ω, CJK 中, Hangul 한, emoji 🦒, joiner 👩‍👧";
    EXPECT_EQ(PlayerName::Clean(every), every);
    EXPECT_FALSE(PlayerName::Clean("\xe0\x80\x80"));  // an overlong zero
}

}  // namespace
