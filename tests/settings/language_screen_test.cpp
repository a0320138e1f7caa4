#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationScope.h"
#include "platform/localization/Languages.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/RectArea.h"
#include "settings/languageUI.h"
#include "support/TempDir.h"
#include "ui/ScreenFixture.h"

namespace {

using platform::Rect;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

Rect RectOf(const platform::Behaviour& widget) {
    return widget.gameObject().GetComponent<platform::RectArea>()->rect;
}

// The language screen over content that has texts in every language, with settings of the test's own.
struct LanguageScreenTest : uitest::StandardScreensFixture {
    testsupport::TempDir settingsDir;
    LocalizationScope texts{{{"English", {{"language_English", "English"}}},
                             {"Korean", {{"language_Korean", "한국어"}}},
                             {"Taiwan", {{"language_Taiwan", "繁體中文"}}},
                             {"Russian", {{"language_Russian", "Русский"}}}}};
    languageUI* screen = nullptr;

    void SetUp() override {
        StandardScreensFixture::SetUp();
        platform::StoredSettings::Open(settingsDir.path());
        screen = &languageUI::Create(engine, &canvas.transform());
        screen->Init();
    }

    void Show() { Registry().ShowUiElement(languageUI::kName, "SceneMain", true, true); }
    std::vector<std::string> OnToggles() const {
        std::vector<std::string> on;
        for (const platform::Toggle* toggle : screen->toggles)
            if (toggle->isOn().Value()) on.push_back(toggle->gameObject().name);
        return on;
    }
};

}  // namespace

TEST(LanguageToggleRects, ShareTheBandWithoutOverlapForAnyNumberOfLanguages) {
    for (std::size_t count = 1; count <= 8; ++count) {
        for (std::size_t i = 0; i < count; ++i) {
            const Rect rect = languageUI::ToggleRect(i, count);
            EXPECT_TRUE(Inside(rect, languageUI::kToggleArea)) << i << " of " << count;
            EXPECT_GT(rect.height, 0.f);
            if (i > 0) {
                EXPECT_FALSE(Overlap(rect, languageUI::ToggleRect(i - 1, count))) << i << " of " << count;
            }
        }
    }
}

TEST_F(LanguageScreenTest, OffersEveryLanguageInOrderAboveTheButtons) {
    ASSERT_EQ(screen->toggles.size(), platform::kLanguages.size());
    for (std::size_t i = 0; i < screen->toggles.size(); ++i) {
        const platform::Toggle& toggle = *screen->toggles[i];
        EXPECT_EQ(toggle.gameObject().name, platform::kLanguages[i].toggleName);
        for (const platform::Behaviour* button : std::vector<const platform::Behaviour*>{screen->submitBtn, screen->closeBtn})
            EXPECT_FALSE(Overlap(RectOf(toggle), RectOf(*button))) << toggle.gameObject().name;
    }
}

TEST_F(LanguageScreenTest, MarksTheCurrentLanguageByNameAndStoresEachChoice) {
    for (const platform::Language& language : platform::kLanguages) {
        platform::Localization::SetCurrentLanguage(std::string(language.name));
        Show();
        EXPECT_EQ(OnToggles(), std::vector<std::string>{std::string(language.toggleName)}) << language.name;
        screen->submitBtn->Click();
        EXPECT_EQ(platform::StoredSettings::Current().GetInt("language"), language.stored);
        EXPECT_FALSE(Visible(*screen));
    }
}

TEST_F(LanguageScreenTest, ChoosingRussianFromTaiwanSetsAndStoresRussian) {
    platform::Localization::SetCurrentLanguage("Taiwan");
    Show();
    screen->toggles[3]->Click();
    screen->submitBtn->Click();
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "Russian");
    EXPECT_EQ(platform::StoredSettings::Current().GetInt("language"), 30);
}
