#include "frontend/InputScript.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace frontend {
namespace {

// Each verb and how many words follow it.
const std::map<std::string, size_t>& Verbs() {
    static const std::map<std::string, size_t> verbs{
        {"wait-scene", 1}, {"wait-screen", 1}, {"wait-served", 1}, {"wait-frames", 1}, {"click", 2},
        {"click-canvas", 2}, {"drag", 4}, {"wheel", 1}, {"key", 1}, {"screenshot", 1}, {"quit", 0}};
    return verbs;
}

bool IsNumber(const std::string& word) {
    try {
        size_t used = 0;
        std::stof(word, &used);
        return used == word.size();
    } catch (const std::exception&) {
        return false;
    }
}

bool TakesNumbers(const std::string& verb) {
    return verb == "wait-served" || verb == "wait-frames" || verb == "click" || verb == "click-canvas" ||
           verb == "drag" || verb == "wheel";
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("the input script " + file.string() + " cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& name) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Step step{.line = number};
        if (!(words >> step.verb)) continue;
        for (std::string word; words >> word;) step.words.push_back(word);
        const auto verb = Verbs().find(step.verb);
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(name + ", line " + std::to_string(number) + ": " + why);
        };
        if (verb == Verbs().end()) fail("unknown step '" + step.verb + "'");
        if (step.words.size() != verb->second)
            fail("'" + step.verb + "' takes " + std::to_string(verb->second) + " word(s)");
        if (TakesNumbers(step.verb))
            for (const auto& word : step.words)
                if (!IsNumber(word)) fail("'" + word + "' is not a number");
        script._steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace frontend
