// The league tool's command line: each command named by its words and taking its operands and
// options, as a row of the tool's table of commands; the match of the arguments against a row,
// and the row's line of the usage.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ehoardy::rules {

struct CommandSyntax {
    // The words that name the command, separated by blanks: "players", "set games".
    std::string_view words;
    // Its operands, each required, by the names the usage gives them: "OLD NEW", "DIR", "".
    std::string_view operands;
    // The options it may take, each at most once, anywhere after its words: "--tsv", "".
    std::string_view options;
};

struct CommandMatch {
    std::vector<std::string> operands;  // in the order given
    std::vector<std::string> options;   // those given
    bool has(std::string_view option) const;
};

// The arguments (after the program's name) as the command `syntax`: its words first, then each
// argument that is one of its options is that option, and every other argument an operand;
// nothing when the words differ, the operands are too many or too few, or an option is twice.
std::optional<CommandMatch> matchCommand(std::span<const std::string> arguments,
                                         const CommandSyntax& syntax);

// The command as the usage shows it: "set games N", "players [--tsv]".
std::string commandForm(const CommandSyntax& syntax);

}  // namespace ehoardy::rules
