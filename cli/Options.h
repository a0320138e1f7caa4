#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What the command line asked for.
struct Options {
    enum class Mode { Play, Headless, CheckContent, Help, Version };

    Mode mode = Mode::Play;
    double seconds = 0.0;                       // game time to play after the main scene is reached
    std::optional<double> reportEvery;          // headless: a summary line after every so many game seconds
    uint64_t seed = 1;                          // the random source's seed
    std::optional<int64_t> now;                 // the clock's start, UTC milliseconds
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::string> login;           // "guest": answer the sign-in choice as a guest
    std::optional<std::filesystem::path> checkDir;  // check-content's folder

    // The window's own.
    int windowWidth = 1280;
    int windowHeight = 720;
    std::optional<std::filesystem::path> screenshot;  // a PNG written at `screenshotFrame`
    int64_t screenshotFrame = 1;
    std::optional<int64_t> frames;                 // quit after this many frames
    std::optional<std::filesystem::path> inputScript;  // injected input, for tests and the README's picture
    bool fast = false;  // frames at a fixed step, as fast as the machine allows (tests, benchmarks)
    std::optional<std::string> renderer;  // "auto", "software" or "accelerated"; else the stored choice
};

// The parsed options, or the reason the command line is not understood.
std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& arguments);

// One line per flag, for --help.
std::string HelpText();

// Reads a moment given as UTC milliseconds or as "YYYY-MM-DDTHH:MM:SSZ".
std::optional<int64_t> ParseMoment(const std::string& text);
