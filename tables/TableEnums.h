/*
 * Gives table cells their kinds: a set of scoped enums and, for each one, an EnumNames
 * specialisation pairing every member with its cell text. C++ keeps no member names at run time,
 * so the two halves are tied by hand. Columns convert by the type of their field, so each enum is
 * looked up in its own list. A new kind needs the enum member, its pair, and a higher count in the
 * list type.
 */
#pragma once

#include "tables/EnumNames.h"

// The kinds the tables name in their cells. Members are matched by exact name (letter case included) when a
// table is read, so the odd spellings (`Griaffe`, `bear`) are the names the content uses.

enum class EZooType {
    // Value 0 is also what a zero-initialised field holds, so an unset kind reads as None rather
    // than as an animal.
    None = 0,
    Horse = 1,
    Deer = 2,
    Gorilla = 3,
    Griaffe = 4,
    bear = 5,
    Penguin = 6,
    Elephant = 7,
    Shark = 8
};
enum class EItemType { None = 0, Zoo = 1, Goods = 2, FieldShop = 3 };
enum class EShopPayType { None = 0, Cash = 1, Diamond = 2 };
// Diamond is 2 here and in EShopPayType, but scoped enums do not convert into each other: the
// shop's paytype and tabtype columns each yield their own type.
enum class EShopTabType { None = 0, Package = 1, Diamond = 2 };
enum class EQuestType { None = 0, Daily = 1, UpgradeAnimal = 2, Billing = 3, Attend = 4, IncomeAnimal = 5 };
// A second kind beside EQuestType: a quest record carries both, in its dailytype and type columns,
// and both start as None.
enum class EQuestDailyType { None = 0, Upgrade = 1, ViewAds = 2, ConnectTime = 3 };
enum class ESequenceType { None = 0, GetAnimal = 1, BusUpgrade = 2, Billing = 3, Login = 4 };

template <>
struct EnumNames<EZooType> {
    static constexpr std::string_view typeName = "EZooType";
    // The count covers None too: values 0 to 8 make nine pairs. The quoted text is what a cell
    // must hold, so renaming an enumerator alone does not change what content may write.
    static constexpr EnumMemberList<EZooType, 9> members{{{"None", EZooType::None},
                                                          {"Horse", EZooType::Horse},
                                                          {"Deer", EZooType::Deer},
                                                          {"Gorilla", EZooType::Gorilla},
                                                          {"Griaffe", EZooType::Griaffe},
                                                          {"bear", EZooType::bear},
                                                          {"Penguin", EZooType::Penguin},
                                                          {"Elephant", EZooType::Elephant},
                                                          {"Shark", EZooType::Shark}}};
};

template <>
struct EnumNames<EItemType> {
    static constexpr std::string_view typeName = "EItemType";
    static constexpr EnumMemberList<EItemType, 4> members{{{"None", EItemType::None},
                                                           {"Zoo", EItemType::Zoo},
                                                           {"Goods", EItemType::Goods},
                                                           {"FieldShop", EItemType::FieldShop}}};
};

template <>
struct EnumNames<EShopPayType> {
    static constexpr std::string_view typeName = "EShopPayType";
    static constexpr EnumMemberList<EShopPayType, 3> members{
        {{"None", EShopPayType::None}, {"Cash", EShopPayType::Cash}, {"Diamond", EShopPayType::Diamond}}};
};

template <>
struct EnumNames<EShopTabType> {
    static constexpr std::string_view typeName = "EShopTabType";
    static constexpr EnumMemberList<EShopTabType, 3> members{{{"None", EShopTabType::None},
                                                              {"Package", EShopTabType::Package},
                                                              {"Diamond", EShopTabType::Diamond}}};
};

template <>
struct EnumNames<EQuestType> {
    static constexpr std::string_view typeName = "EQuestType";
    // Pairs six names with values 0 to 5. Billing also stands in the ESequenceType list, and each
    // list gives the member of its own enum.
    static constexpr EnumMemberList<EQuestType, 6> members{{{"None", EQuestType::None},
                                                            {"Daily", EQuestType::Daily},
                                                            {"UpgradeAnimal", EQuestType::UpgradeAnimal},
                                                            {"Billing", EQuestType::Billing},
                                                            {"Attend", EQuestType::Attend},
                                                            {"IncomeAnimal", EQuestType::IncomeAnimal}}};
};

template <>
struct EnumNames<EQuestDailyType> {
    static constexpr std::string_view typeName = "EQuestDailyType";
    // The word here is Upgrade, while EQuestType has UpgradeAnimal; neither is a name in the
    // other's list, so the two quest columns cannot swap these texts.
    static constexpr EnumMemberList<EQuestDailyType, 4> members{
        {{"None", EQuestDailyType::None},
         {"Upgrade", EQuestDailyType::Upgrade},
         {"ViewAds", EQuestDailyType::ViewAds},
         {"ConnectTime", EQuestDailyType::ConnectTime}}};
};

template <>
struct EnumNames<ESequenceType> {
    static constexpr std::string_view typeName = "ESequenceType";
    static constexpr EnumMemberList<ESequenceType, 5> members{{{"None", ESequenceType::None},
                                                               {"GetAnimal", ESequenceType::GetAnimal},
                                                               {"BusUpgrade", ESequenceType::BusUpgrade},
                                                               {"Billing", ESequenceType::Billing},
                                                               {"Login", ESequenceType::Login}}};
};
