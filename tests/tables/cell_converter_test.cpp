/*
 * Checks how CellConverter turns the text of a table cell into an int, bool, enum or string. The
 * tests run lists of texts paired with an optional value, where an empty optional means that the
 * conversion must throw CellConversionError. Further tests pin the exact error messages, since
 * these end up in the load errors of tables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tables/CellConverter.h"
#include "tables/TableEnums.h"

namespace {

struct IntCase {
    std::string text;
    std::optional<int32_t> value;  // nothing: the cell must fail
};

TEST(CellConverter, Int32TakesASignedDecimalWithinRange) {
    // Blanks around the number, a single sign and leading zeros are accepted. Both ends of the
    // range are tried with their neighbours: 2147483647 passes and 2147483648 fails. Fractions,
    // exponents, hex, inner blanks and digits outside ASCII are refused.
    const std::vector<IntCase> cases{
        {"42", 42},
        {"-17", -17},
        {"+8", 8},
        {"  12\t", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999999", {}},
        {"", {}},
        {"   ", {}},
        {"1.5", {}},
        {"1e3", {}},
        {"12 34", {}},
        {"+-1", {}},
        {"--1", {}},
        {"-", {}},
        {"0x10", {}},
        {"١", {}},
    };
    for (const auto& c : cases) {
        if (c.value) {
            // The quoted text is added to a failure because the loop would otherwise not show
            // which case broke.
            EXPECT_EQ(CellConverter::ToInt32(c.text), *c.value) << '"' << c.text << '"';
        } else {
            EXPECT_THROW(CellConverter::ToInt32(c.text), CellConversionError) << '"' << c.text << '"';
        }
    }
}

TEST(CellConverter, Int32ErrorsSayWhetherTheTextIsNoNumberOrTooLarge) {
    try {
        CellConverter::ToInt32("abc");
        // Reached only if nothing was thrown; without it a conversion that wrongly succeeds would
        // pass the test.
        FAIL() << "no error";
    } catch (const CellConversionError& error) {
        EXPECT_STREQ(error.what(), "CellConversionError: \"abc\" is not a 32-bit integer");
    }
    try {
        // The text is a well-formed number above 2147483647, so the message must speak of the
        // range and not of a malformed integer.
        CellConverter::ToInt32("3000000000");
        FAIL() << "no error";
    } catch (const CellConversionError& error) {
        EXPECT_STREQ(error.what(), "CellConversionError: \"3000000000\" is outside the 32-bit integer range");
    }
}

struct BoolCase {
    std::string text;
    std::optional<bool> value;
};

TEST(CellConverter, BoolTakesTrueOrFalseInAnyCase) {
    // Blanks are trimmed and case is ignored, but 1, 0 and "yes" are no booleans, and neither a
    // cut word nor one with extra characters passes.
    const std::vector<BoolCase> cases{
        {"True", true},   {"true", true},     {"  TRUE  ", true}, {"False", false},
        {"fAlSe", false}, {"\tfalse", false}, {"1", {}},          {"0", {}},
        {"yes", {}},      {"", {}},           {"tru", {}},        {"true1", {}},
    };
    for (const auto& c : cases) {
        if (c.value) {
            EXPECT_EQ(CellConverter::ToBool(c.text), *c.value) << '"' << c.text << '"';
        } else {
            EXPECT_THROW(CellConverter::ToBool(c.text), CellConversionError) << '"' << c.text << '"';
        }
    }
}

struct EnumCase {
    std::string text;
    std::optional<EZooType> value;
};

TEST(CellConverter, EnumTakesAnExactMemberNameOrTheValueOfAMember) {
    // Names match exactly, case included: "bear" is a member and "Bear" is not, and "Griaffe" is
    // the member's real spelling, so "Giraffe" fails. A number must be the value of a member, so 8
    // gives Shark while 9 and -1 fail.
    const std::vector<EnumCase> cases{
        {"Horse", EZooType::Horse},
        {"1", EZooType::Horse},
        {" Horse ", EZooType::Horse},
        {"+1", EZooType::Horse},
        {" 8", EZooType::Shark},
        {"Griaffe", EZooType::Griaffe},
        {"4", EZooType::Griaffe},
        {"bear", EZooType::bear},
        {"None", EZooType::None},
        {"0", EZooType::None},
        {"horse", {}},
        {"Bear", {}},
        {"Giraffe", {}},
        {"9", {}},
        {"-1", {}},
        {"", {}},
        {"1x", {}},
        {"Horse,Deer", {}},
    };
    for (const auto& c : cases) {
        if (c.value) {
            EXPECT_EQ(CellConverter::ToEnum<EZooType>(c.text), *c.value) << '"' << c.text << '"';
        } else {
            EXPECT_THROW(CellConverter::ToEnum<EZooType>(c.text), CellConversionError)
                << '"' << c.text << '"';
        }
    }
}

TEST(CellConverter, EnumErrorsNameTheEnumeration) {
    try {
        // An unknown name is quoted in the message, while a number without a member, as in the
        // second half, is printed bare.
        CellConverter::ToEnum<EQuestType>("Dayly");
        FAIL() << "no error";
    } catch (const CellConversionError& error) {
        EXPECT_STREQ(error.what(), "CellConversionError: \"Dayly\" is not a member of EQuestType");
    }
    try {
        CellConverter::ToEnum<ESequenceType>("7");
        FAIL() << "no error";
    } catch (const CellConversionError& error) {
        EXPECT_STREQ(error.what(), "CellConversionError: 7 is not the value of a member of ESequenceType");
    }
}

// Table files may hold the numbers instead of the names, so renumbering a member would change what
// existing cells mean.
TEST(CellConverter, EveryTableEnumerationHasItsMembersAndValues) {
    EXPECT_EQ(CellConverter::ToEnum<EItemType>("FieldShop"), EItemType::FieldShop);
    EXPECT_EQ(static_cast<int>(EItemType::FieldShop), 3);
    EXPECT_EQ(CellConverter::ToEnum<EShopPayType>("2"), EShopPayType::Diamond);
    EXPECT_EQ(CellConverter::ToEnum<EShopTabType>("Package"), EShopTabType::Package);
    EXPECT_EQ(CellConverter::ToEnum<EQuestType>("5"), EQuestType::IncomeAnimal);
    EXPECT_EQ(CellConverter::ToEnum<EQuestDailyType>("ConnectTime"), EQuestDailyType::ConnectTime);
    EXPECT_EQ(CellConverter::ToEnum<ESequenceType>("4"), ESequenceType::Login);
    EXPECT_EQ(static_cast<int>(EZooType::bear), 5);
}

TEST(CellConverter, TextColumnsTakeTheCellUnchanged) {
    EXPECT_EQ(CellConverter::To<std::string>(""), "");
    // Unlike the other conversions, text keeps its outer blanks and its quotes.
    EXPECT_EQ(CellConverter::To<std::string>(" \"quoted\" "), " \"quoted\" ");
}

}  // namespace
