// Reading a league file whole.
#include "files/WholeFile.h"

#include <utility>

namespace ehoardy::files {

std::optional<std::string> readIfPresent(Folder folder, Section section, const std::string& name) {
    return folder.guarded(section, [&]() -> std::optional<std::string> {
        if (!platform::Files::nameTaken(name)) return std::nullopt;
        platform::File file = folder.files.openRead(name, platform::Links::refuse);
        return file.readWhole();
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
