// Flow files' lines.
#include "rules/FlowFile.h"

#include "shared/Text.h"

namespace ehoardy::rules {

bool flowListsFile(std::string_view flowText, std::string_view path) {
    for (std::string_view line : textLines(flowText)) {
        if (!line.empty() && (line.front() == '^' || line.front() == '#')) line.remove_prefix(1);
        if (line == path) return true;
    }
    return false;
}

std::string flowAddition(std::string_view flowText, std::string_view path) {
    if (flowListsFile(flowText, path)) return {};
    std::string addition;
    if (!flowText.empty() && flowText.back() != '\n') addition += '\n';
    return addition + "^" + std::string(path) + "\n";
}

}  // namespace ehoardy::rules
