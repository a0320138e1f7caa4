#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/resources/TextResources.h"
#include "tables/TableManager.h"
#include "tables/TranslationCheck.h"
#include "tables/TranslationSource.h"

namespace {

using platform::Localization;

// The terms the game's code looks up, with the number of arguments it fills in ({0}, {1}, ...).
const std::map<std::string, int> kCodeTerms{
    // message boxes and toasts
    {"goods_shortage_msg", 0},
    {"goods_missing_gold", 1},
    {"goods_missing_diamond", 1},
    {"goods_ready_in", 2},
    {"goods_ready_never", 0},
    {"Exit_Msg", 0},
    {"checkserver_msg", 0},
    {"msg_update", 0},
    {"save_unreadable_msg", 1},
    {"save_unreadable_kept_msg", 1},
    {"save_keys_reset_msg", 2},
    {"save_keys_reset_nocopy_msg", 2},
    {"save_newer_msg", 1},
    {"save_unwritable_msg", 1},
    {"save_heldback_msg", 2},
    {"save_nocopy_msg", 2},
    {"maxlevel_msg", 0},
    {"upgrade_success_msg", 0},
    {"attend_msg", 1},
    // cloud save and account link
    {"fedoration_msg", 0},
    {"save_msg", 0},
    {"save_success", 0},
    {"save_fail", 0},
    {"load_msg", 0},
    {"load_success", 0},
    {"load_fail", 0},
    {"auth_err", 0},
    // reminder notifications
    {"noti_offline_msg", 0},
    {"noti_repeat_msg", 0},
    // screen texts
    {"offline_msg", 2},
    {"offline_cap", 1},
    {"offline_ad", 0},
    {"offline_diamond", 1},
    {"button_roulette", 1},
    {"roulette_spent", 1},
    {"adarrived_msg", 1},
    {"zooinfo_gold_info", 2},
    {"zooinfo_reward_title", 1},
    {"arrived_size", 2},
    {"arrived_frequency", 2},
    {"button_close", 0},
    {"zooinfo_title", 0},
    {"zooinfo_roundview", 0},
    {"aroundview_capture", 0},
    {"boat_title", 0},
    {"boat_size_title", 0},
    {"boat_frequency_title", 0},
    {"lanes_title", 0},
    {"lane_info", 4},
    {"shop_contents_diamonds", 1},
    {"shop_contents_package", 0},
    {"shop_price_free", 0},
    {"lane_gain", 1},
    {"bus_gain", 2},
    {"zooinfo_gain", 2},
    {"zooinfo_buy_gain", 2},
    {"cafe_hire_text", 0},
    {"cafe_noads_text", 0},
    {"souvenir_hire_text", 0},
    {"souvenir_noads_text", 0},
    {"food_hire_text", 0},
    {"food_noads_text", 0},
    // the first screens of a session
    {"inputname_title", 0},
    {"inputname_invalid_msg", 0},
    {"attend_title", 0},
    {"attend_day", 1},
    {"attend_get", 0},
    {"attend_ad", 0},
    {"offline_title", 0},
    {"offline_get", 0},
    {"offline_clock_msg", 0},
    {"offline_package", 0},
    {"offline_package_desc", 0},
    {"button_ok", 0},
    {"tutorial_skip_hint", 0},
    {"tutorial_skip_msg", 0},
    {"reward_watch_ad", 0},
    {"doublereward_title", 0},
    {"doublereward_desc", 0},
    {"doublereward_ads", 0},
    {"doublereward_get", 0},
    {"roulette_title", 0},
    {"roulette_desc", 0},
    {"adarrived_title", 0},
    {"adarrived_get", 0},
    {"adbilling_title", 0},
    {"adbilling_desc", 0},
    {"fieldshop_watch_ad", 0},
    {"fieldshop_get", 0},
    // the rewarded ad's card
    {"ad_label", 0},
    {"ad_close", 0},
    {"ad_countdown", 1},
    {"ad_tip_lanes", 0},
    {"ad_tip_lanes_desc", 0},
    {"ad_tip_roulette", 0},
    {"ad_tip_roulette_desc", 0},
    {"ad_tip_quests", 0},
    {"ad_tip_quests_desc", 0},
    {"ad_fact_elephant", 0},
    {"ad_fact_elephant_desc", 0},
    // the options, language and credits screens
    {"option_title", 0}, {"option_music", 0}, {"option_effects", 0}, {"option_save", 0}, {"option_load", 0},
    {"option_link", 0}, {"option_leaderboard", 0}, {"option_language", 0}, {"option_credit", 0},
    {"option_terms", 0}, {"option_privacy", 0}, {"option_rate", 0}, {"option_close", 0},
    {"language_title", 0}, {"language_Korean", 0}, {"language_English", 0}, {"language_submit", 0},
    {"credit_title", 0}, {"document_missing", 0}, {"cloud_copy_kept", 1}, {"fedoration_fail", 0},
    {"cloud_title", 0}, {"cloud_kind_webdav", 0}, {"cloud_kind_folder", 0}, {"cloud_address", 0},
    {"cloud_user", 0}, {"cloud_password", 0}, {"cloud_test", 0}, {"cloud_connect", 0}, {"cloud_test_ok", 0},
    {"cloud_test_denied", 0}, {"cloud_test_unreachable", 0}, {"cloud_test_missing", 0}, {"cloud_test_fail", 0},
    {"cloud_bad_settings", 0}, {"cloud_store_fail", 0},
    {"screenshot_share", 0}, {"screenshot_save", 0}, {"screenshot_saved", 1}, {"screenshot_fail", 0},
    {"screenshot_share_text", 1},
    // the leaderboard
    {"leaderboard_title", 0}, {"leaderboard_loading", 0}, {"leaderboard_fail", 0}, {"leaderboard_empty", 0},
    {"leaderboard_cloud", 0}, {"leaderboard_local", 0}, {"leaderboard_unnamed", 0}, {"leaderboard_score", 1},
    {"leaderboard_own", 0},
    // the HUD's buttons
    {"hud_adarrived", 0},
    {"hud_adbilling", 0},
    {"hud_shopdetail", 0},
    {"hud_doublereward", 0},
    {"hud_roulette", 0},
    {"hud_shop", 0},
    {"hud_diamondshop", 0},
    {"hud_quest", 0},
    {"hud_option", 0},
    {"hud_remind", 0},
    {"hud_noremind", 0},
    // the sign-in screen and the message boxes
    {"login_google", 0},
    {"login_guest", 0},
    {"login_guest_msg", 0},
    {"box_yes", 0},
    {"box_no", 0},
    {"box_ok", 0},
    // shop, diamond upgrades and quests
    {"shop_title", 0},
    {"shop_take", 0},
    {"sale_title", 0},
    {"sale_view", 0},
    {"sale_none_msg", 0},
    {"diamondshop_title", 0},
    {"quest_title", 0},
    {"quest_tab_daily", 0},
    {"quest_tab_acc", 0},
    {"quest_get", 0},
    // tutorial messages
    {"step00", 0},
    {"step01", 0},
    {"step02", 0},
    {"step03", 0},
    {"step04", 0},
    {"step05", 0},
    {"step06", 0},
    {"step07", 0},
    {"step08", 0},
    {"step09", 0},
    {"step10", 0},
    {"step11", 0},
    {"step12", 0},
};

// The arguments the quests screen fills into a quest's title.
int QuestArguments(const QuestTable::Data& quest) {
    // Daily comes first because it overrides the type: a daily UpgradeAnimal quest takes no
    // argument, while the same type outside the daily quests takes two. These counts have to
    // follow what the quests screen passes.
    if (quest.daily) return 0;
    return quest.type == EQuestType::UpgradeAnimal ? 2 : 1;
}

// Collects the numbers in braces as a set, so "{1} of {0}, {1}" gives {0, 1}. Order and repeats
// are ignored because a translation may need to arrange its words differently. Braces holding
// anything but digits are not placeholders.
std::set<int> Placeholders(const std::string& text) {
    // Static, so the pattern is compiled once and not for every text checked.
    static const std::regex placeholder(R"(\{(\d+)\})");
    std::set<int> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(std::stoi((*it)[1].str()));
    return found;
}

// Builds the set a text must match: 3 gives {0, 1, 2}, and 0 gives the empty set, which means that
// a text without arguments may not contain a placeholder.
std::set<int> FirstArguments(int count) {
    std::set<int> arguments;
    for (int i = 0; i < count; ++i) arguments.insert(i);
    return arguments;
}

class ShippedTranslation : public testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before the next two steps, since the tables and the translation
        // are found through it.
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        ASSERT_NO_THROW(Singleton<TableManager>::Instance().Init([] {}));
        // The texts are kept in the fixture and examined directly. Asking Localization instead
        // would hide a missing Korean text behind the English fallback.
        ASSERT_NO_THROW(terms = TranslationSource::Read());
    }
    void TearDown() override { platform::TextResources::SetRoot(previousRoot); }

    // Every term the tables name, with the arguments its screen fills in.
    std::map<std::string, int> TableTerms() const {
        // Reads the shared tables that SetUp filled, so it must not be called before SetUp has
        // succeeded.
        const TableManager& tables = Singleton<TableManager>::Instance();
        std::map<std::string, int> used;
        // insert and emplace leave an existing key alone, so a term named in several places keeps
        // the argument count it was given first. The order of these loops therefore matters when
        // two counts differ.
        for (const auto& [key, item] : *tables.ItemTable) used.insert({{item->name, 0}, {item->desc, 0}});
        for (const auto& [key, entry] : *tables.ShopTable) used.insert({{entry->name, 0}, {entry->desc, 0}});
        for (const auto& [key, upgrade] : *tables.DiamondShopTable) used.emplace(upgrade->name, 0);
        for (const auto& [key, quest] : *tables.QuestTable) used.emplace(quest->name, QuestArguments(*quest));
        // A milestone's title is filled with one argument, so its text must contain {0} and no
        // other placeholder.
        for (const auto& [key, milestone] : *tables.SequenceTable) used.emplace(milestone->name, 1);
        return used;
    }

    // The term has a text in every language, each with the arguments its screen fills in.
    void ExpectTexts(const std::string& term, int arguments) const {
        for (const platform::Language& language : platform::kLanguages) {
            const auto& texts = terms.at(std::string(language.name));
            ASSERT_TRUE(texts.contains(term)) << term << " has no " << language.name << " text";
            EXPECT_EQ(Placeholders(texts.at(term)), FirstArguments(arguments))
                << term << " in " << language.name << ": " << texts.at(term);
        }
    }

    // Initialised when the fixture is constructed, before SetUp changes the root, so TearDown puts
    // back the value found at the start.
    std::filesystem::path previousRoot = platform::TextResources::Root();
    Localization::Terms terms;
};

TEST_F(ShippedTranslation, CoversEveryTermTheTablesName) {
    const auto used = TableTerms();
    // Without this check, tables that loaded with no rows would let the loop below pass without
    // testing anything.
    ASSERT_FALSE(used.empty());
    for (const auto& [term, arguments] : used) ExpectTexts(term, arguments);
}

TEST_F(ShippedTranslation, CoversEveryTermTheCodeNames) {
    for (const auto& [term, arguments] : kCodeTerms) ExpectTexts(term, arguments);
}

// Every language has a text for every term, with the English text's placeholders and markup.
TEST_F(ShippedTranslation, EveryLanguageHasEveryTextWithTheEnglishMarkup) {
    for (const platform::Language& language : platform::kLanguages)
        EXPECT_EQ(terms.at(std::string(language.name)).size(), terms.at("English").size()) << language.name;
    EXPECT_EQ(TranslationCheck::Problems(), std::vector<std::string>{});
}

}  // namespace
