#include "cli/Options.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "cli/FlagTable.h"
#include "cli/ParseNumber.h"
#include "platform/engine/Clock.h"

namespace {

std::optional<std::string> SetSeconds(Options& options, const std::string& value) {
    auto seconds = ParseNumber<double>(value);
    // The number parser accepts "inf" and "nan". NaN is not below zero, so only the isfinite test
    // catches it.
    if (!seconds || *seconds < 0 || !std::isfinite(*seconds)) return "--seconds needs a number of seconds >= 0";
    options.seconds = *seconds;
    return std::nullopt;
}

std::optional<std::string> SetSeed(Options& options, const std::string& value) {
    // Parsing as unsigned refuses a minus sign, so "-1" is an error and does not wrap round to a
    // huge seed.
    auto seed = ParseNumber<uint64_t>(value);
    if (!seed) return "--seed needs a whole number >= 0";
    options.seed = *seed;
    return std::nullopt;
}

std::optional<std::string> SetNow(Options& options, const std::string& value) {
    options.now = ParseMoment(value);
    if (!options.now) return "--now needs UTC milliseconds or a moment like 2026-12-22T09:30:00Z";
    if (!platform::Clock::IsUsableMoment(*options.now)) return "--now needs a moment from 1970 to 9999";
    return std::nullopt;
}

std::optional<std::string> SetLogin(Options& options, const std::string& value) {
    if (value != "guest") return "--login accepts only 'guest'";
    options.login = value;
    return std::nullopt;
}

std::optional<std::string> SetSize(Options& options, const std::string& value) {
    // "1280x720" splits at index 4 into "1280" and "720". Without an x both halves stay empty and
    // the check below refuses the value; "1280x720x2" fails too, as "720x2" has text after its
    // number.
    const auto cross = value.find('x');
    const auto width = cross == std::string::npos ? std::nullopt : ParseNumber<int>(value.substr(0, cross));
    const auto height = cross == std::string::npos ? std::nullopt : ParseNumber<int>(value.substr(cross + 1));
    if (!width || !height || *width < 64 || *height < 64 || *width > 8192 || *height > 8192)
        return "--size needs WIDTHxHEIGHT in pixels, 64 to 8192 each";
    options.windowWidth = *width;
    options.windowHeight = *height;
    return std::nullopt;
}

// Shared by the flags that count frames, with the flag's name passed in for the message. The
// target changes only when the value is good.
std::optional<std::string> SetFrameCount(int64_t& target, const std::string& flag, const std::string& value) {
    auto frames = ParseNumber<int64_t>(value);
    if (!frames || *frames < 1) return flag + " needs a whole number of frames >= 1";
    target = *frames;
    return std::nullopt;
}

std::optional<std::string> SetPath(std::optional<std::filesystem::path>& target, const std::string& flag,
                                   const std::string& value) {
    if (value.empty()) return flag + " needs a file";
    target = value;
    return std::nullopt;
}

const FlagTable<Options>& Flags() {
    static const FlagTable<Options> flags{
        {"--headless", {false, [](Options& o, const std::string&) {
                            o.mode = Options::Mode::Headless;
                            return std::optional<std::string>();
                        }}},
        {"--seconds", {true, SetSeconds}},
        {"--report-every", {true, [](Options& o, const std::string& v) {
                                const auto every = ParseNumber<double>(v);
                                if (!every || !(*every > 0) || !std::isfinite(*every))
                                    return std::optional<std::string>("--report-every needs a number of seconds > 0");
                                o.reportEvery = *every;
                                return std::optional<std::string>();
                            }}},
        {"--seed", {true, SetSeed}},
        {"--now", {true, SetNow}},
        {"--login", {true, SetLogin}},
        {"--data-dir", {true, [](Options& o, const std::string& v) {
                            o.dataDir = v;
                            return v.empty() ? std::optional<std::string>("--data-dir needs a folder")
                                             : std::optional<std::string>();
                        }}},
        {"--content", {true, [](Options& o, const std::string& v) {
                           o.contentDir = v;
                           return v.empty() ? std::optional<std::string>("--content needs a folder")
                                            : std::optional<std::string>();
                       }}},
        {"--size", {true, SetSize}},
        {"--screenshot", {true, [](Options& o, const std::string& v) { return SetPath(o.screenshot, "--screenshot", v); }}},
        {"--screenshot-frame",
         {true, [](Options& o, const std::string& v) { return SetFrameCount(o.screenshotFrame, "--screenshot-frame", v); }}},
        {"--frames", {true, [](Options& o, const std::string& v) {
                          int64_t frames = 0;
                          auto problem = SetFrameCount(frames, "--frames", v);
                          if (!problem) o.frames = frames;
                          return problem;
                      }}},
        {"--input", {true, [](Options& o, const std::string& v) { return SetPath(o.inputScript, "--input", v); }}},
        {"--fast", {false, [](Options& o, const std::string&) {
                        o.fast = true;
                        return std::optional<std::string>();
                    }}},
        {"--renderer", {true, [](Options& o, const std::string& v) {
                            o.renderer = v;
                            return v == "auto" || v == "software" || v == "accelerated"
                                       ? std::optional<std::string>()
                                       : std::optional<std::string>("--renderer needs auto, software or accelerated");
                        }}},
        {"--help", {false, [](Options& o, const std::string&) {
                        o.mode = Options::Mode::Help;
                        return std::optional<std::string>();
                    }}},
        {"--version", {false, [](Options& o, const std::string&) {
                           o.mode = Options::Mode::Version;
                           return std::optional<std::string>();
                       }}},
    };
    return flags;
}

}  // namespace

std::optional<int64_t> ParseMoment(const std::string& text) {
    // A plain number wins: "2026" means 2026 milliseconds after the epoch, not a year. A dated
    // text fails here because characters follow its first number.
    if (auto milliseconds = ParseNumber<int64_t>(text)) return milliseconds;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char zone = 0;
    int consumed = 0;
    // The seven counts the converted fields; %n stores how many characters were read and is not
    // counted itself. Comparing that with the length refuses anything after the Z.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &year, &month, &day, &hour, &minute, &second, &zone,
                    &consumed) != 7 ||
        zone != 'Z' || static_cast<size_t>(consumed) != text.size()) {
        return std::nullopt;
    }
    using namespace std::chrono;
    // The local ints hide the chrono names year, month and day, hence the full std::chrono
    // spelling.
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // date.ok() refuses days the calendar lacks, such as 2026-02-30. A second of 60 is let through
    // for leap seconds and lands on the first second of the next minute.
    if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    // sys_days counts days from 1970-01-01 UTC, so the local time zone plays no part:
    // 1970-01-02T00:00:01Z gives 86401000.
    const auto moment = sys_days(date) + hours(hour) + minutes(minute) + std::chrono::seconds(second);
    return duration_cast<milliseconds>(moment.time_since_epoch()).count();
}

// Flags apply from left to right, so a repeated flag keeps its last value, and of several flags
// that set the mode the last one decides.
std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The command word counts only as the very first argument; anywhere else it goes to the
        // flag table and is refused as unknown.
        if (i == 0 && argument == "check-content") {
            options.mode = Options::Mode::CheckContent;
            // The next argument is taken as the folder unless it starts with "--". In
            // "check-content --seed 7" the folder stays unset and --seed is read as a flag.
            if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) options.checkDir = arguments[++i];
            continue;
        }
        // ApplyFlag may move i onto the flag's value, and the loop's own step then passes it: for
        // "--seed 7", i goes from 0 to 1 here and to 2 in the loop.
        if (auto problem = ApplyFlag(Flags(), "argument", arguments, i, options)) return *problem;
    }
    return options;
}

std::string HelpText() {
    return "usage: tuskara [flags]            play the park in a window\n"
           "       tuskara check-content [DIR]  check the tables, art and sounds in DIR (default: the shipped content)\n"
           "       tuskara balance [FLAGS]      simulate a player and report the economy's pacing (docs/balance.md):\n"
           "         --days N  --strategy greedy|cheapest|saver  --sessions-per-day K  --session-minutes M\n"
           "         --ads  --out DIR  --content DIR  --wall-factor F  --fail-on-wall (exit 3 on a wall)\n"
           "  --headless       run without a window and print a one-line JSON summary\n"
           "  --seconds N      game seconds to play in the main scene (headless; default 0)\n"
           "  --report-every N print the summary line after every N game seconds too (headless)\n"
           "  --seed S         seed of the random source (default 1)\n"
           "  --now T          start the clock at T: UTC milliseconds or 2026-12-22T09:30:00Z, 1970 to 9999\n"
           "  --login guest    answer the sign-in choice as a guest (headless runs cannot tap)\n"
           "  --size WxH       the window's size in pixels (default 1280x720)\n"
           "  --screenshot F   write a PNG of the window to F at the frame --screenshot-frame N (default 1)\n"
           "  --frames N       close the window after N frames\n"
           "  --input F        play the injected input of script F (see docs/testing.md)\n"
           "  --fast           step frames at 1/60 s of game time as fast as the machine allows\n"
           "  --renderer R     draw with auto, software or accelerated (default: the stored choice, else auto)\n"
           "  --data-dir D     keep saves and settings in D instead of the XDG folders\n"
           "  --content DIR    read the game's content from DIR instead of the installed content\n"
           "  --help           show this list\n"
           "  --version        print the version\n";
}
