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
    EgaScreen& s_;
};

}  // namespace ehoardy::ega
