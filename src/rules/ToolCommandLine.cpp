// Matching the league tool's arguments against a command of its table.
#include "rules/ToolCommandLine.h"

#include <algorithm>

namespace ehoardy::rules {

namespace {

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

bool CommandMatch::has(std::string_view option) const {
    return std::find(options.begin(), options.end(), option) != options.end();
}

std::optional<CommandMatch> matchCommand(std::span<const std::string> arguments,
                                         const CommandSyntax& syntax) {
    auto words = wordsOf(syntax.words);
    auto options = wordsOf(syntax.options);
    if (words.empty() || arguments.size() < words.size()) return std::nullopt;
    for (size_t i = 0; i < words.size(); ++i)
        if (arguments[i] != words[i]) return std::nullopt;
    CommandMatch match;
    for (size_t i = words.size(); i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (std::find(options.begin(), options.end(), argument) == options.end()) {
            match.operands.push_back(argument);
        } else {
            if (match.has(argument)) return std::nullopt;
            match.options.push_back(argument);
        }
    }
    if (match.operands.size() != wordsOf(syntax.operands).size()) return std::nullopt;
    return match;
}

std::string commandForm(const CommandSyntax& syntax) {
    std::string form(syntax.words);
    for (auto operand : wordsOf(syntax.operands))
        form += " " + std::string(operand);
    for (auto option : wordsOf(syntax.options))
        form += " [" + std::string(option) + "]";
    return form;
}

}  // namespace ehoardy::rules
