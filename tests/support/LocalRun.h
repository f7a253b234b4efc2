// A run of the program with the local front-end over a platform, as the entry builds one, for
// tests that call the program's steps directly.
#pragma once

#include "ega/EgaFrontEnd.h"
#include "session/Run.h"

namespace ehoardy::test {

// The front-end comes first, so that the run it is given can refer to it.
struct LocalFrontEnd {
    explicit LocalFrontEnd(platform::Platform& p) : front(p) {}
    ega::EgaFrontEnd front;
};

struct LocalRun : LocalFrontEnd, session::Run {
    explicit LocalRun(platform::Platform& p) : LocalFrontEnd(p), session::Run(p, front.parts()) {}

    ega::EgaScreen& screen() { return front.screen(); }
    // The graphics screen set up and the title drawn: the text settings the title leaves for
    // every later screen, without its shadow.
    void showTitle();
    // The die images loaded from the game folder.
    void loadDice();
};

}  // namespace ehoardy::test
