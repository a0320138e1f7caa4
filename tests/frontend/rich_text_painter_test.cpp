#include <gtest/gtest.h>

#include <imgui.h>

#include <string>
#include <vector>

#include "frontend/RichTextPainter.h"

namespace {

// Dear ImGui's own font is enough to measure text; nothing is drawn.
class RichTextPainterTest : public ::testing::Test {
protected:
    RichTextPainterTest() : context(ImGui::CreateContext()) {
        font = ImGui::GetIO().Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    }
    ~RichTextPainterTest() override { ImGui::DestroyContext(context); }

    float Width(const std::string& text) const { return font->CalcTextSizeA(13.f, FLT_MAX, 0.f, text.c_str()).x; }

    ImGuiContext* context;
    ImFont* font = nullptr;
};

// A path in a message ("kept as /home/.../myfile.es3.broken-...") is one long word: it is cut to fit rather
// than running past the box's edge, and no character is lost.
TEST_F(RichTextPainterTest, AWordWiderThanTheLineIsCutToFitWithNothingLost) {
    const frontend::RichTextPainter painter(font, 1.f);
    const std::string path = "/home/player/.local/share/tuskara/myfile.es3.broken-20261224-230102";
    const std::string text = "The file was kept as " + path + " for you";
    const float width = Width("The file was kept as ");
    const auto lines = painter.Lines({{text, std::nullopt, std::nullopt}}, width, 13);
    ASSERT_GT(lines.size(), 3u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(Width(line), width + 0.5f) << line;
        joined += line;
    }
    EXPECT_EQ(joined, text);

    const std::string korean = "저장된공원을읽을수없어서새공원을시작해요";
    const auto cut = painter.Lines({{korean, std::nullopt, std::nullopt}}, Width("abcdefgh"), 13);
    std::string rejoined;
    for (const std::string& line : cut) rejoined += line;
    EXPECT_EQ(rejoined, korean) << "cut between characters, never inside one";
}

TEST_F(RichTextPainterTest, WordsThatFitFlowWholeOntoLines) {
    const frontend::RichTextPainter painter(font, 1.f);
    const auto lines = painter.Lines({{"one two three", std::nullopt, std::nullopt}}, Width("one two "), 13);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two ", "three"}));
}

// A block taller than its box is drawn a step smaller (7/8, then 3/4) rather than losing a line; only what
// the smallest step cannot hold is left out.
TEST_F(RichTextPainterTest, ATextTooTallForItsBoxIsDrawnAStepSmallerBeforeALineIsLeftOut) {
    const frontend::RichTextPainter painter(font, 1.f);
    const std::vector<platform::TextRun> lines{{"one\ntwo\nthree", std::nullopt, std::nullopt}};  // three lines of 16
    const struct {
        float height;
        float step;
        bool fits;
    } cases[] = {{48.f, 1.f, true}, {60.f, 1.f, true}, {42.f, 0.875f, true}, {36.f, 0.75f, true}, {30.f, 0.75f, false}};
    for (const auto& c : cases) {
        const platform::Rect box{0.f, 0.f, 400.f, c.height};
        EXPECT_EQ(painter.SizeStep(lines, box, 16), c.step) << c.height;
        EXPECT_EQ(painter.Fits(lines, box, 16), c.fits) << c.height;
    }
}

}  // namespace
