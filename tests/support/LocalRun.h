// A run of the program with the local front-end over a platform, as the entry builds one, for
// tests that call the program's steps directly.
#pragma once

#include "ega/EgaFrontEnd.h"
#include "session/Run.h"

namespace ehoardy::test {

// The game folder's files and the front-end come first, so that the run they are given can
// refer to them.
struct LocalFrontEnd {
    explicit LocalFrontEnd(platform::Platform& p) : gameFiles(p), front(p, gameFiles) {}
    platform::Files gameFiles;
    ega::EgaFrontEnd front;
};

struct LocalRun : LocalFrontEnd, session::Run {
    explicit LocalRun(platform::Platform& p)
        : LocalFrontEnd(p), session::Run(p, gameFiles, front.parts()) {}

    ega::EgaScreen& screen() { return front.screen(); }
    // The graphics screen set up and the title drawn: the text settings the title leaves for
    // every later screen, without its shadow.
    void showTitle();
    // The die images loaded from the game folder.
    void loadDice();
};

}  // namespace ehoardy::test
