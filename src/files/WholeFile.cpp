// Reading a league file whole.
#include "files/WholeFile.h"

namespace ehoardy::files {

std::optional<std::string> readWholeFile(Folder folder, const std::string& name, Section section) {
    if (!platform::Files::nameTaken(name)) return std::nullopt;
    return folder.guarded(section, [&] {
        platform::File file = folder.files.openRead(name, platform::Links::refuse);
        auto bytes = file.readUpTo(0, static_cast<size_t>(file.length()));
        return std::string(bytes.begin(), bytes.end());
    });
}

}  // namespace ehoardy::files
