// The screens besides the board on the EGA screen: title, menu, status line, the score
// screens, the instructions, the farewell and plain text.
#pragma once

#include "ega/EgaScreen.h"
#include "session/Screens.h"

namespace ehoardy::ega {

class EgaScreens : public session::Screens {
  public:
    explicit EgaScreens(EgaScreen& screen) : s_(screen) {}

    void setUp() override;
    void loadPictures(platform::Files& files) override;
    void clear() override;
    void statusLine(std::string_view fullName, int minutesLeft) override;
    void statusMinutes(int minutesLeft) override;
    void title() override;
    void version() override;
    void mainMenu() override;
    void menuKey(std::string_view key) override;
    void highScoresHeading(const rules::HallOfFameEntry& champion) override;
    void standingsLine(int row, std::string_view first, std::string_view second) override;
    void pagingPrompt() override;
    void clearStandings() override;
    void hallOfFameQuestion() override;
    void hallOfFameHeading() override;
    void hallOfFameEntry(int row, std::string_view month, std::string_view champion,
                         std::string_view scoreText) override;
    void pressAKey() override;
    void instructionsBegin() override;
    void instructionLine(std::string_view line) override;
    void pageEnd() override;
    void farewell(std::string_view firstName) override;
    void clearPlain() override;
    void printPlain(std::string_view text) override;

  private:
    EgaScreen& s_;
};

}  // namespace ehoardy::ega
