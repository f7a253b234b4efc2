// A league file read whole in one step, for the sysop's commands that copy or change it and
// for the exchange's own files.
#pragma once

#include <optional>
#include <string>

#include "files/Folder.h"

namespace ehoardy::files {

// The whole of a file where there is one (no link followed); nothing where nothing stands
// at the name. Inside the trap in `section`.
std::optional<std::string> readIfPresent(Folder folder, Section section, const std::string& name);

// The replacement of a file by a whole step under the league's lock, which the error trap may
// run again from its start: a Retry after the rename was made (only the flush of the folder
// failed) reads the file as this step wrote it, and must not change it a second time (a second
// removal would take another player out).
class StepReplacement {
  public:
    // The file as the step read it now is what it wrote before: the flush of the folder is
    // made again, and the change is not.
    bool madeBefore(Folder folder, const std::string& name, const std::string& now,
                    Section section);
    // Replaces the file by `bytes`, keeping its owner and permissions.
    void replace(Folder folder, const std::string& name, std::string bytes, Section section);

  private:
    std::optional<std::string> written_;
};

}  // namespace ehoardy::files
