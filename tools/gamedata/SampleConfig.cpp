// The sample configuration: three games a day, two make-up days a day.
#include "SampleConfig.h"

#include <array>
#include <string_view>

namespace ehoardy::gamedata {

std::string sampleConfig() {
    constexpr std::array<std::string_view, 7> lines = {
        "Hoardy configuration", "reserved", "hotopten.ans", "hotopten.avt", "3", "2", "reserved",
    };
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace ehoardy::gamedata
