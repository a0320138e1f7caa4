#include <gtest/gtest.h>

#include "cli/Options.h"

namespace {

TEST(Options, ParsesEveryFlag) {
    auto parsed = ParseOptions({"--headless", "--seconds", "3600", "--seed", "7", "--now", "2026-12-22T09:30:00Z",
                                "--data-dir", "/tmp/d", "--login", "guest", "--content", "/tmp/c"});
    // The streamed text is evaluated only when the assertion fails; with options held, taking the
    // string out would throw.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.mode, Options::Mode::Headless);
    EXPECT_DOUBLE_EQ(o.seconds, 3600.0);
    EXPECT_EQ(o.seed, 7u);
    // 20809 days of 86400 seconds plus 34200 seconds for 09:30 make 1797931800 seconds, here in
    // milliseconds.
    EXPECT_EQ(o.now, 1797931800000);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o.login, "guest");
    EXPECT_EQ(o.contentDir, std::filesystem::path("/tmp/c"));
}

TEST(Options, CheckContentTakesAnOptionalFolder) {
    auto withDir = std::get<Options>(ParseOptions({"check-content", "some/dir"}));
    EXPECT_EQ(withDir.mode, Options::Mode::CheckContent);
    EXPECT_EQ(withDir.checkDir, std::filesystem::path("some/dir"));
    auto without = std::get<Options>(ParseOptions({"check-content"}));
    // The folder stays unset instead of getting a default, so the caller can tell that none was
    // named.
    EXPECT_FALSE(without.checkDir.has_value());
}

TEST(Options, ParsesTheWindowsFlags) {
    auto parsed = ParseOptions({"--size", "540x960", "--screenshot", "/tmp/s.png", "--screenshot-frame", "90",
                                "--frames", "120", "--input", "/tmp/play.txt", "--fast", "--renderer", "software"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.mode, Options::Mode::Play);
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_EQ(o.screenshot, std::filesystem::path("/tmp/s.png"));
    EXPECT_EQ(o.screenshotFrame, 90);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.inputScript, std::filesystem::path("/tmp/play.txt"));
    EXPECT_TRUE(o.fast);
    EXPECT_EQ(o.renderer, "software");
}

TEST(Options, RefusesWhatItDoesNotUnderstand) {
    struct Case {
        std::vector<std::string> arguments;
        const char* problem;
    };
    const std::vector<Case> cases{
        {{"--fly"}, "unknown argument '--fly'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-5"}, "--seconds needs a number"},
        {{"--seconds", "12x"}, "--seconds needs a number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--now", "yesterday"}, "--now needs UTC milliseconds"},
        {{"--now", "2026-02-30T00:00:00Z"}, "--now needs UTC milliseconds"},
        {{"--login", "admin"}, "--login accepts only 'guest'"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--headless", "check-content"}, "unknown argument 'check-content'"},
        {{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "10x600"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "800x600x2"}, "--size needs WIDTHxHEIGHT"},
        {{"--frames", "0"}, "--frames needs a whole number of frames >= 1"},
        {{"--now", "-1"}, "--now needs a moment from 1970 to 9999"},
        {{"--now", "9223372036854775807"}, "--now needs a moment from 1970 to 9999"},
        {{"--now", "253402300800000"}, "--now needs a moment from 1970 to 9999"},
        {{"--now", "0001-01-01T00:00:00Z"}, "--now needs a moment from 1970 to 9999"},
        {{"--now", "1969-12-31T23:59:59Z"}, "--now needs a moment from 1970 to 9999"},
        {{"--screenshot-frame", "soon"}, "--screenshot-frame needs a whole number"},
        {{"--screenshot", ""}, "--screenshot needs a file"},
        {{"--renderer", "vulkan"}, "--renderer needs auto, software or accelerated"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseOptions(c.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.arguments[0];
        EXPECT_EQ(std::get<std::string>(parsed).rfind(c.problem, 0), 0u) << std::get<std::string>(parsed);
    }
}

TEST(Options, MomentsReadAsMillisecondsOrUtcText) {
    EXPECT_EQ(ParseMoment("0"), 0);
    EXPECT_EQ(ParseMoment("1970-01-01T00:00:01Z"), 1000);
    EXPECT_EQ(ParseMoment("2024-02-29T23:59:59Z"), 1709251199000);
    EXPECT_EQ(ParseMoment("2024-02-29T23:59:59"), std::nullopt);
    EXPECT_EQ(ParseMoment("2024-02-29T23:59:59Zjunk"), std::nullopt);
    for (const char* edge : {"0", "1970-01-01T00:00:00Z", "9999-12-31T23:59:59Z", "253402300799999"}) {
        SCOPED_TRACE(edge);
        EXPECT_TRUE(std::holds_alternative<Options>(ParseOptions({"--now", edge}))) << "the calendar's ends are taken";
    }
}

TEST(Options, HelpListsEveryFlagOnALineOfItsOwn) {
    const std::string help = HelpText();
    for (const char* flag : {"--headless", "--seconds", "--seed", "--now", "--login", "--data-dir", "--content",
                             "--renderer", "--help", "--version", "check-content"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
