// The game folder's files, and the error trap every step on them runs under.
#pragma once

#include "platform/Files.h"
#include "trap/ErrorTrap.h"

namespace ehoardy::files {

struct Folder {
    platform::Files& files;
    trap::ErrorTrap& trap;

    template <class Step>
    auto guarded(Section section, Step&& step) {
        return trap::guarded(trap, section, std::forward<Step>(step));
    }
    template <class Step>
    auto guardedWhole(Section section, Step&& step) {
        return trap::guardedWhole(trap, section, std::forward<Step>(step));
    }
};

}  // namespace ehoardy::files
