#include "frontend/InputScript.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <optional>
#include <stdexcept>


namespace frontend {
namespace {

// Each verb and how many words may follow it.
struct WordCount {
    size_t least;
    size_t most;
};

const std::map<std::string, WordCount>& Verbs() {
    static const std::map<std::string, WordCount> verbs{
        {"wait-scene", {1, 1}},   {"wait-screen", {1, 1}},  {"wait-served", {1, 1}}, {"wait-frames", {1, 1}},
        {"click", {2, 2}},        {"click-canvas", {2, 2}}, {"drag", {4, 4}},        {"wheel", {1, 1}},
        {"key", {1, 1}},          {"screenshot", {1, 1}},   {"quit", {0, 0}},        {"click-button", {2, 3}},
        {"click-object", {1, 1}}, {"type", {1, 1}},         {"move", {2, 2}},        {"hover", {2, 3}}};
    return verbs;
}

std::string Takes(const WordCount& count) {
    if (count.least == count.most) return std::to_string(count.least) + " word(s)";
    return std::to_string(count.least) + " to " + std::to_string(count.most) + " words";
}

std::optional<double> NumberIn(const std::string& word) {
    try {
        size_t used = 0;
        const double number = std::stod(word, &used);
        if (used != word.size() || !std::isfinite(number)) return std::nullopt;
        return number;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsWhole(const std::string& word, size_t mostDigits) {
    return !word.empty() && word.size() <= mostDigits && word.find_first_not_of("0123456789") == std::string::npos;
}

bool TakesNumbers(const std::string& verb) {
    return verb == "wait-served" || verb == "wait-frames" || verb == "click" || verb == "click-canvas" ||
           verb == "drag" || verb == "wheel" || verb == "move";
}

// Why the numbers of a step that takes them could never be played, or nothing when they can.
std::optional<std::string> NumbersProblem(const InputScript::Step& step) {
    for (const auto& word : step.words)
        if (!NumberIn(word)) return "'" + word + "' is not a number";
    const std::string& first = step.words.front();
    if (step.verb == "wait-frames" || step.verb == "wait-served") {
        if (!IsWhole(first, 9)) return "'" + first + "' is not a whole count (0, 1, 2 ...)";
    }
    if (step.verb == "wheel" && std::fabs(*NumberIn(first)) > InputScript::kMostNotches)
        return "'" + first + "' notches is more than a wheel step turns (at most " +
               std::to_string(static_cast<int>(InputScript::kMostNotches)) + " either way)";
    return std::nullopt;
}

// The rest of the line after the verb, as one word: typed text keeps its inner spaces.
std::string RestOfLine(const std::string& line, const std::string& verb) {
    // Only blanks can stand before the verb, so the first match is the verb itself. From "type
    // Ann Lee " this leaves "Ann Lee"; with nothing after the verb it leaves an empty string.
    std::string rest = line.substr(line.find(verb) + verb.size());
    rest.erase(0, rest.find_first_not_of(" \t"));
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    return rest;
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        throw std::runtime_error("the input script " + file.string() + " is a folder, not a script");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("the input script " + file.string() + " cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw std::runtime_error("the input script " + file.string() + " cannot be read");
    return Parse(text, file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& name) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Step step;
        step.line = number;
        if (!(words >> step.verb)) continue;
        if (step.verb == "type") {
            if (std::string rest = RestOfLine(line, step.verb); !rest.empty()) step.words.push_back(rest);
        } else {
            for (std::string word; words >> word;) step.words.push_back(word);
        }
        const auto verb = Verbs().find(step.verb);
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(name + ", line " + std::to_string(number) + ": " + why);
        };
        if (verb == Verbs().end()) fail("unknown step '" + step.verb + "'");
        if (step.words.size() < verb->second.least || step.words.size() > verb->second.most)
            fail("'" + step.verb + "' takes " + Takes(verb->second));
        if (TakesNumbers(step.verb))
            if (const auto problem = NumbersProblem(step)) fail(*problem);
        if ((step.verb == "click-button" || step.verb == "hover") && step.words.size() == 3 && !IsWhole(step.words[2], 6))
            fail("'" + step.words[2] + "' is not an index (0, 1, 2 ...)");
        script._steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace frontend
