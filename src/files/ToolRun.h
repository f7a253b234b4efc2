// The run of a program without a screen over the game folder (the league tool): the platform,
// the file steps, the error trap and the player file's steps. The trap's host has no plain
// text screen: a step that fails for good is logged in "ehoerror.log" as the door logs it and
// ends the run at once (platform::RunEnd), and the entry says in one line what failed.
#pragma once

#include <string>
#include <string_view>

#include "files/Folder.h"
#include "files/PlayerFile.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "rules/CallerInfo.h"
#include "rules/League.h"
#include "trap/ErrorTrap.h"

namespace ehoardy::files {

class ToolRun : public trap::TrapHost {
  public:
    explicit ToolRun(platform::Platform& p)
        : platform(p), files(p), trap(p, files, caller, *this), playerFile(folder()) {}
    ToolRun(const ToolRun&) = delete;
    ToolRun& operator=(const ToolRun&) = delete;

    Folder folder() { return {files, trap}; }

    platform::Platform& platform;
    platform::Files files;
    // Nobody plays: the log record's caller fields are blank, as the door's are before it
    // knows its caller.
    rules::CallerInfo caller;
    trap::ErrorTrap trap;
    PlayerFile playerFile;
    rules::League league;

    // What failed, for standard error: "write hoplayer.dta: No space left on device (Disk
    // full, error 61 in section 510, recorded in ehoerror.log)"; `recorded` says whether the
    // log record was written (the trap's fatal end) or not (its own failures end the run at
    // once).
    std::string failureLine(bool recorded) const;

    // What the error trap needs of a program without a screen.
    bool hasScreen() const override { return false; }
    void clearPlain() override {}
    void printPlain(std::string_view /*text*/) override {}
    // The second between the retries of "Permission denied".
    void waitSeconds(int seconds) override { platform.waitForEvent(seconds * 1000); }
    // Only a graphics screen that cannot be set up hands a caller off, and this run sets up
    // none.
    void writeHandOff() override {}
    void startRemoteEdition() override {}
};

}  // namespace ehoardy::files
