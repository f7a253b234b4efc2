// Small terminals for tests: ANSI and AVATAR decoders that apply the bytes a caller is sent
// to a cell grid, and note everything a terminal might take otherwise (a raw control code, a
// write after the 80th column without a fresh place, an LF into row 25 that anything follows,
// the last cell). The session's very last line end may go into row 25: it scrolls a 24-row
// terminal once the screen is done with.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "remote/CellScreen.h"
#include "remote/TerminalEncoder.h"

namespace ehoardy::test {

class DecodedTerminal {
  public:
    explicit DecodedTerminal(remote::CharacterSet characters);
    virtual ~DecodedTerminal() = default;

    // Bytes of whole codes.
    virtual void apply(std::string_view bytes) = 0;

    const remote::CellScreen& screen() const { return screen_; }
    remote::CellScreen& screen() { return screen_; }
    const std::vector<std::string>& faults() const { return faults_; }
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    // The lowest row the cursor was placed on.
    int lowestRow() const { return lowestRow_; }

  protected:
    void fault(const std::string& what) { faults_.push_back(what); }
    // A printable byte (or the first byte of a UTF-8 character) at `at`; moves `at` past it.
    void character(std::string_view bytes, size_t& at);
    void put(uint8_t code);
    void moveTo(int row, int column);
    void moveBy(int rows, int columns);
    // CR, LF, BS; false for any other byte.
    bool lineControl(char byte);
    // Called before each code or character: nothing may follow an LF into the last row.
    void nextByte();
    void clearScreen();
    void clearToLineEnd();

    remote::CharacterSet characters_;
    remote::CellScreen screen_;
    // After a clear or the 80th column the place is unknown until a move to a place.
    bool placeKnown_ = false;
    int row_ = 1;
    int column_ = 1;
    int foreground_ = 7;
    int background_ = 0;
    int lowestRow_ = 0;
    char previous_ = 0;
    bool intoLastRow_ = false;
    std::map<char32_t, uint8_t> codeOfUnicode_;
    std::vector<std::string> faults_;
};

// CSI H, m, J, K, A, B, C, D; colours 30-37 and 40-47 in the bulletins' order, 0 and 1.
class AnsiTerminal : public DecodedTerminal {
  public:
    using DecodedTerminal::DecodedTerminal;
    void apply(std::string_view bytes) override;

  private:
    void controlSequence(std::string_view parameters, char final);
    bool bright_ = false;
};

// ^L clear (colours 3 on 0), ^V^A attribute, ^V^C..^V^F moves, ^V^G clear to the end of the
// line, ^V^H place, ^Y repeat.
class AvatarTerminal : public DecodedTerminal {
  public:
    using DecodedTerminal::DecodedTerminal;
    void apply(std::string_view bytes) override;
};

}  // namespace ehoardy::test
