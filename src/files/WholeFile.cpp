// Reading a league file whole.
#include "files/WholeFile.h"

#include <utility>

namespace ehoardy::files {

std::optional<std::string> readWholeFile(Folder folder, const std::string& name, Section section) {
    if (!platform::Files::nameTaken(name)) return std::nullopt;
    return folder.guarded(section, [&] {
        platform::File file = folder.files.openRead(name, platform::Links::refuse);
        auto bytes = file.readUpTo(0, static_cast<size_t>(file.length()));
        return std::string(bytes.begin(), bytes.end());
    });
}

bool StepReplacement::madeBefore(Folder folder, const std::string& name, const std::string& now,
                                 Section section) {
    if (!written_ || *written_ != now) return false;
    folder.guarded(section, [&] { folder.files.flushFolderOf(name); });
    return true;
}

void StepReplacement::replace(Folder folder, const std::string& name, std::string bytes,
                              Section section) {
    written_ = std::move(bytes);
    folder.guarded(section, [&] { folder.files.replaceKeepingOwner(name, *written_); });
}

}  // namespace ehoardy::files
