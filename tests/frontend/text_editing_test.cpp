#include <gtest/gtest.h>

#include <string>

#include "frontend/TextEditing.h"

namespace {

TEST(TextEditing, BackspaceTakesAWholeCharacter) {
    const struct {
        std::string before, after;
    } cases[] = {
        {"Kim", "Ki"}, {"민수", "민"}, {"Zoo🐘", "Zoo"}, {"é", ""}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(frontend::WithoutLastCharacter(c.before), c.after) << c.before;
}

TEST(TextEditing, APasteKeepsWholeCharactersWithoutControlCharacters) {
    const struct {
        std::string pasted, kept;
    } cases[] = {
        {"Mina", "Mina"},
        {"동물원 🐘", "동물원 🐘"},
        {"line\none\r\n\ttab", "lineonetab"},
        {std::string("a\0b", 3) + "\x7f" + "\xc2\x85" + "c", "abc"},  // NUL, DEL and a C1 control
        {"ok\xff\xfe", "ok"},                                         // bytes that start nothing
        {"\xe2\x82", ""},                                             // a character cut short
        {"\xc0\xaf" "x", "x"},                                        // an overlong slash
        {"\xed\xa0\x80" "y", "y"},                                    // a lone surrogate
        {"\xf4\x90\x80\x80" "z", "z"},                                // beyond U+10FFFF
        {"\x80" "수", "수"},                                          // a stray continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(frontend::PastableText(c.pasted), c.kept) << c.pasted;
}

}  // namespace
