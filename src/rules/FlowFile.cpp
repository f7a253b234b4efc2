// Flow files' lines.
#include "rules/FlowFile.h"

namespace ehoardy::rules {

bool flowListsFile(std::string_view flowText, std::string_view path) {
    while (!flowText.empty()) {
        size_t end = flowText.find('\n');
        std::string_view line = flowText.substr(0, end);
        flowText = end == std::string_view::npos ? std::string_view() : flowText.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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
