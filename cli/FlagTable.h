#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One command-line flag: whether the next argument is its value, and what it does to the options (the
// problem with the value, if any).
template <typename Options>
struct Flag {
    bool takesValue;
    std::function<std::optional<std::string>(Options&, const std::string&)> apply;
};

template <typename Options>
using FlagTable = std::map<std::string, Flag<Options>>;

// Applies the flag `arguments[i]` names, and its value (after which `i` stands on the value); the problem,
// if there is one. `kind` names the arguments in the message for an unknown one ("argument").
template <typename Options>
std::optional<std::string> ApplyFlag(const FlagTable<Options>& flags, const std::string& kind,
                                     const std::vector<std::string>& arguments, std::size_t& i, Options& options) {
    const auto flag = flags.find(arguments[i]);
    if (flag == flags.end()) return "unknown " + kind + " '" + arguments[i] + "' (see --help)";
    std::string value;
    if (flag->second.takesValue) {
        if (i + 1 >= arguments.size()) return arguments[i] + " needs a value (see --help)";
        value = arguments[++i];
    }
    return flag->second.apply(options, value);
}
