// The configuration file's seven lines, read for their parser.
#include "files/ConfigFile.h"

#include <array>
#include <string>

namespace ehoardy::files {

rules::Config readConfig(Folder folder) {
    std::array<std::string, rules::Config::lineCount> lines;
    folder.guarded(Section::configuration, [&] {
        platform::File file = folder.files.openRead(configFileName);
        for (auto& line : lines)
            line = file.readLine();
    });
    return rules::parseConfig(lines);
}

}  // namespace ehoardy::files
