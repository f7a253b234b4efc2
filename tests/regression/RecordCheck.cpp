// The untils of a script followed through the text events of a trace, and its shots.
#include "regression/RecordCheck.h"

#include <sstream>
#include <vector>

namespace ehoardy::test {

namespace {

bool showsText(const std::string& line) {
    return line.rfind("text ", 0) == 0 || line.rfind("ptext ", 0) == 0 ||
           line.rfind("console ", 0) == 0;
}

}  // namespace

std::optional<std::string> unmetUntil(const std::string& script, const std::string& trace) {
    std::vector<std::string> events;
    std::istringstream traceLines(trace);
    for (std::string line; std::getline(traceLines, line);)
        if (showsText(line)) events.push_back(line);

    const std::string until = "until ";
    size_t next = 0;  // the first event the next until may be met in
    std::istringstream scriptLines(script);
    int number = 0;
    for (std::string line; std::getline(scriptLines, line);) {
        ++number;
        if (line.rfind(until, 0) != 0) continue;
        std::string text = line.substr(until.size());
        while (next < events.size() && events[next].find(text) == std::string::npos)
            ++next;
        if (next == events.size()) return "line " + std::to_string(number) + ": " + line;
        ++next;
    }
    return std::nullopt;
}

std::optional<std::string> untakenShot(const std::string& script,
                                       const std::map<std::string, std::string>& shots) {
    const std::string shot = "shot ";
    std::istringstream scriptLines(script);
    int number = 0;
    for (std::string line; std::getline(scriptLines, line);) {
        ++number;
        if (line.rfind(shot, 0) == 0 && shots.count(line.substr(shot.size())) == 0)
            return "line " + std::to_string(number) + ": " + line;
    }
    return std::nullopt;
}

}  // namespace ehoardy::test
