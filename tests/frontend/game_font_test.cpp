#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "frontend/GameFont.h"

namespace {

// The screens' font family built into a fresh ImGui atlas, as the window builds it.
class GameFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        context = ImGui::CreateContext();
        largest = frontend::BuildGameFont({"상점 업그레이드 퀘스트"});
        ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
    }
    void TearDown() override { ImGui::DestroyContext(context); }

    ImGuiContext* context = nullptr;
    ImFont* largest = nullptr;
};

TEST_F(GameFontTest, EverySizeHoldsTheTextsKoreanAndATextNeverShrinks) {
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(largest->FontSize, 32.f);
    for (float size : frontend::kFontBakeSizes) {
        const ImFont* font = frontend::SizedFont(largest, size);
        ASSERT_EQ(font->FontSize, size);
        EXPECT_NE(font->FindGlyphNoFallback(0xC5C5), nullptr) << size << ": 업";
        EXPECT_NE(font->FindGlyphNoFallback('A'), nullptr) << size;
    }
    const struct {
        float wanted, drawnFrom;
    } cases[] = {
        {18.f, 18.f},  {17.6f, 18.f}, {17.3f, 13.f},  // a hair under a size counts as it; more would shrink it
        {13.5f, 13.f}, {24.5f, 24.f}, {31.f, 24.f}, {96.f, 32.f}, {8.f, 13.f},  // below the smallest: the smallest
    };
    for (const auto& c : cases) EXPECT_EQ(frontend::SizedFont(largest, c.wanted)->FontSize, c.drawnFrom) << c.wanted;
}

TEST_F(GameFontTest, AFontOutsideTheFamilyIsItsOwnSize) {
    ImFont* other = ImGui::GetIO().Fonts->AddFontDefault();
    ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
    EXPECT_EQ(frontend::SizedFont(other, 18.f), other);
}

}  // namespace

namespace {

// A typed name's syllable the texts never used is added to every size at the next top-up, once.
TEST_F(GameFontTest, ACharacterTheTextsLackedJoinsEverySizeAtTheNextTopUp) {
    const ImWchar min = 0xBBFC;  // 민
    ASSERT_EQ(largest->FindGlyphNoFallback(min), nullptr);
    EXPECT_FALSE(frontend::TopUpGlyphs()) << "nothing noted yet";
    frontend::NoteDrawnText(largest, "민수 Kim 🐘");
    ASSERT_TRUE(frontend::TopUpGlyphs());
    for (float size : frontend::kFontBakeSizes) {
        const ImFont* font = frontend::SizedFont(largest, size);
        EXPECT_NE(font->FindGlyphNoFallback(min), nullptr) << size;
        EXPECT_NE(font->FindGlyphNoFallback(0xC5C5), nullptr) << size << ": the texts' glyphs stay";
    }
    frontend::NoteDrawnText(largest, "민수 🐘");
    EXPECT_FALSE(frontend::TopUpGlyphs()) << "known characters, and one the font lacks, ask for no second build";
}

}  // namespace
