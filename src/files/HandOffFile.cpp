// The hand-off file and the start of the remote edition in place of this program.
#include "files/HandOffFile.h"

#include <cstring>
#include <string>

#include "rules/HandOff.h"

namespace ehoardy::files {

void writeHandOff(platform::Files& files, const rules::Caller& caller) {
    platform::File file = files.create(handOffFileName);
    file.write(rules::handOffText(caller.info, caller.switches));
}

int startRemoteEdition(platform::Platform& platform, platform::Files& files) {
    files.setLastFileName("hoardy");
    int err = platform.startProgram(remoteEditionPath);
    platform.console().write(std::string("The remote edition ") + remoteEditionPath +
                                 " cannot be started: " + std::strerror(err),
                             7, 0, true);
    return err;
}

void handOffCaller(Folder folder, platform::Platform& platform, const rules::Caller& caller) {
    folder.guarded(Section::startUp, [&] { writeHandOff(folder.files, caller); });
    folder.guarded(Section::startUp, [&] {
        int err = startRemoteEdition(platform, folder.files);
        throw platform::StepFailure{platform::errorNumberForErrno(err), "exec ./hoardy"};
    });
}

}  // namespace ehoardy::files
