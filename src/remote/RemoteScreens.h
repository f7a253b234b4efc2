// The screens besides the board on the caller's screen: title, menu, status line, the score
// screens, the instructions, the farewell and plain text.
#pragma once

#include "remote/RemoteScreen.h"
#include "session/Screens.h"

namespace ehoardy::remote {

class RemoteScreens : public session::Screens {
  public:
    explicit RemoteScreens(RemoteScreen& screen) : s_(screen) {}

    void setUp() override;
    void loadPictures() override;
    void clear() override;
    void texts(std::span<const look::Text> texts) override;
    void statusLine(std::string_view fullName, int minutesLeft) override;
    void statusMinutes(int minutesLeft) override;
    void title() override;
    void version() override;
    void mainMenu() override;
    void highScoresHeading(const rules::HallOfFameEntry& champion) override;
    void clearStandings() override;
    void hallOfFameQuestion() override;
    void hallOfFameHeading() override;
    void instructionsBegin() override;
    void instructionLine(std::string_view line) override;
    void pageEnd() override;
    void clearPlain() override;
    void printPlain(std::string_view text) override;

  private:
    // The screen cleared for a new page of texts.
    void newPage();

    RemoteScreen& s_;
};

}  // namespace ehoardy::remote
