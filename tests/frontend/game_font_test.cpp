#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "frontend/FontFaces.h"
#include "frontend/GameFont.h"
#include "localization/LocalizationScope.h"
#include "platform/localization/Languages.h"
#include "platform/resources/TextResources.h"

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

// A text drawn at a size not rasterised yet gets that exact size at the next top-up, Korean and all; the
// sizes between stand in until then.
TEST_F(GameFontTest, ASizeDrawnIsRasterisedExactlyAtTheNextTopUp) {
    EXPECT_EQ(frontend::SizedFont(largest, 21.3f)->FontSize, 18.f) << "until the top-up";
    ASSERT_TRUE(frontend::TopUpGlyphs());
    const ImFont* exact = frontend::SizedFont(largest, 20.8f);
    EXPECT_EQ(exact->FontSize, 21.f) << "drawn at whole pixels";
    EXPECT_NE(exact->FindGlyphNoFallback(0xC5C5), nullptr) << "업";
    EXPECT_FALSE(frontend::TopUpGlyphs()) << "a size is rasterised once";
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

// The stand-in of the one character of `drawn` at `at` (three UTF-8 bytes in the private-use area).
ImWchar StandInAt(const std::string& drawn, size_t at) {
    const auto lead = static_cast<unsigned char>(drawn[at]);
    if (drawn.size() != at + 3 || (lead != 0xEE && lead != 0xEF)) return 0;
    return static_cast<ImWchar>(((drawn[at] & 0x0F) << 12) | ((drawn[at + 1] & 0x3F) << 6) | (drawn[at + 2] & 0x3F));
}

// An emoji beyond the 16-bit range (a name's giraffe) is drawn from a coloured stand-in that joins every size
// at the next top-up, once; a character the emoji font lacks stays as it is (drawn as "?").
TEST_F(GameFontTest, ANamesEmojiIsDrawnFromAColouredStandInAtEverySize) {
    const std::string drawn = frontend::NoteDrawnText(largest, "Mina 미나 🦒");
    ASSERT_EQ(drawn.substr(0, 12), "Mina 미나 ");
    const ImWchar standIn = StandInAt(drawn, 12);
    ASSERT_GE(standIn, 0xE000) << drawn;
    ASSERT_TRUE(frontend::TopUpGlyphs());
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    for (float size : frontend::kFontBakeSizes) {
        SCOPED_TRACE(size);
        const ImFont* font = frontend::SizedFont(largest, size);
        const ImFontGlyph* glyph = font->FindGlyphNoFallback(standIn);
        ASSERT_NE(glyph, nullptr);
        EXPECT_TRUE(glyph->Colored) << "the text colour must not tint it";
        EXPECT_GT(glyph->X1 - glyph->X0, size * 0.5f);
        // The giraffe's picture is in the atlas: coloured pixels (yellow and brown), not the white of letters.
        int coloured = 0;
        for (int y = static_cast<int>(glyph->V0 * height); y < static_cast<int>(glyph->V1 * height); ++y)
            for (int x = static_cast<int>(glyph->U0 * width); x < static_cast<int>(glyph->U1 * width); ++x) {
                const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
                if (p[3] > 128 && p[0] > p[2] + 60) ++coloured;
            }
        EXPECT_GT(coloured, 0);
    }
    EXPECT_EQ(frontend::NoteDrawnText(largest, "🦒"), drawn.substr(12)) << "the same stand-in";
    EXPECT_FALSE(frontend::TopUpGlyphs()) << "no second build for it";
    EXPECT_EQ(frontend::NoteDrawnText(largest, "𝄞"), "𝄞") << "the emoji font has no musical symbols";
}

}  // namespace

namespace {

// The font follows the language: after the top-up its face comes first at every size, and its texts'
// characters are there.
TEST_F(GameFontTest, TheChosenLanguagesFaceComesFirstWithItsTextsCharacters) {
    const auto root = platform::TextResources::Root();
    platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
    LocalizationScope language;
    const struct {
        const char* language;
        platform::Typeface face;
        ImWchar character;  // in the language's texts only
    } cases[] = {
        {"Taiwan", platform::Typeface::TraditionalChinese, 0x5712},  // 園
        {"Russian", platform::Typeface::CyrillicSans, 0x0436},       // ж
        {"Korean", platform::Typeface::Gothic, 0xC5C8},              // 었
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        platform::Localization::SetCurrentLanguage(c.language);
        ASSERT_TRUE(frontend::TopUpGlyphs());
        const frontend::FaceBytes face = frontend::LoadFace(c.face);
        ASSERT_NE(face.bytes, nullptr);
        for (float size : frontend::kFontBakeSizes) {
            const ImFont* font = frontend::SizedFont(largest, size);
            ASSERT_EQ(font->FontSize, size);
            EXPECT_EQ(font->ConfigData->FontData, face.bytes->data()) << size;
            EXPECT_EQ(font->ConfigData->FontNo, face.index);
            EXPECT_NE(font->FindGlyphNoFallback(c.character), nullptr) << size;
            EXPECT_NE(font->FindGlyphNoFallback(0xC5C5), nullptr) << size << ": 업 from the Korean face after it";
        }
        EXPECT_FALSE(frontend::TopUpGlyphs()) << "the same language asks for no second build";
    }
    platform::TextResources::SetRoot(root);
}

// A Chinese character typed in a name, which the Korean face lacks, brings the Chinese face in behind it.
TEST_F(GameFontTest, AChineseCharacterInANameBringsTheChineseFaceBehindTheFirst) {
    const ImWchar oh = 0x5594;  // 喔
    ASSERT_EQ(largest->FindGlyphNoFallback(oh), nullptr);
    frontend::NoteDrawnText(largest, "小喔");
    ASSERT_TRUE(frontend::TopUpGlyphs());
    const frontend::FaceBytes first = frontend::LoadFace(platform::Typeface::Gothic);
    for (float size : frontend::kFontBakeSizes) {
        const ImFont* font = frontend::SizedFont(largest, size);
        EXPECT_NE(font->FindGlyphNoFallback(oh), nullptr) << size;
        EXPECT_EQ(font->ConfigData->FontData, first.bytes->data()) << size << ": the language's face stays first";
    }
}

}  // namespace
