/*
 * Turns the command line into one run of the program and its exit code. A leading "balance" goes
 * to its own parser and command; other arguments become Options, whose mode picks help, version,
 * content check, headless run or the window. Unusable arguments end with 2 and a content folder
 * that is needed but not found with 1, each with a line on the error stream.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/BalanceCommand.h"
#include "cli/CheckContent.h"
#include "cli/ContentLocation.h"
#include "cli/HeadlessRun.h"
#include "cli/Options.h"
#include "cli/Version.h"
#include "frontend/WindowRun.h"

namespace {

int Balance(const std::vector<std::string>& arguments) {
    auto parsed = ParseBalanceOptions(arguments);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "tuskara: " << *problem << '\n';
        return 2;
    }
    const auto& options = std::get<BalanceOptions>(parsed);
    const auto content = options.contentDir ? options.contentDir : FindContentDir();
    if (!content) {
        std::cerr << "tuskara: the game's content folder was not found (set TUSKARA_CONTENT_DIR or --content)\n";
        return 1;
    }
    return RunBalance(options, *content, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Tested before ParseOptions sees the list. The word itself is cut off, so "balance a b" hands
    // Balance just "a" and "b".
    if (!arguments.empty() && arguments.front() == "balance") return Balance({arguments.begin() + 1, arguments.end()});
    auto parsed = ParseOptions(arguments);
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "tuskara: " << *problem << '\n';
        return 2;
    }
    Options options = std::get<Options>(parsed);
    if (options.mode == Options::Mode::Help) {
        std::cout << HelpText();
        return 0;
    }
    if (options.mode == Options::Mode::Version) {
        std::cout << "tuskara " << TuskaraVersion() << '\n';
        return 0;
    }
    // Help and version have returned by now, so they need no content folder. A folder named in the
    // options wins over the search.
    const auto content = options.contentDir ? options.contentDir : FindContentDir();
    if (options.mode == Options::Mode::CheckContent) {
        // Stands before the general test for content: with a folder of its own to check, this mode
        // runs even when the game's content was not found.
        const auto folder = options.checkDir ? options.checkDir : content;
        if (!folder) {
            std::cerr << "tuskara: no content folder found; name one: tuskara check-content DIR\n";
            return 1;
        }
        return CheckContent(*folder, std::cout, std::cerr);
    }
    if (!content) {
        std::cerr << "tuskara: the game's content folder was not found (set TUSKARA_CONTENT_DIR or --content)\n";
        return 1;
    }
    if (options.mode == Options::Mode::Headless) return RunHeadless(options, *content, std::cout, std::cerr);
    return frontend::RunWindow(options, *content, std::cout, std::cerr);
}
