// Applying ANSI and AVATAR codes to a cell grid, strictly.
#include "support/TerminalDecoders.h"

#include <algorithm>

#include "shared/CodePage437.h"

namespace ehoardy::test {

using remote::CellScreen;

DecodedTerminal::DecodedTerminal(remote::CharacterSet characters) : characters_(characters) {
    for (int code = 1; code < 256; ++code)
        codeOfUnicode_[unicodeOf(static_cast<uint8_t>(code))] = static_cast<uint8_t>(code);
}

void DecodedTerminal::character(std::string_view bytes, size_t& at) {
    auto first = static_cast<unsigned char>(bytes[at++]);
    if (characters_ == remote::CharacterSet::ascii && first >= 0x80)
        fault("a byte above 127 in ASCII: " + std::to_string(first));
    if (characters_ != remote::CharacterSet::utf8 || first < 0x80) {
        if (first < 32 || first == 127) fault("raw control code " + std::to_string(first));
        put(first);
        return;
    }
    int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
    if (more < 0 || at + static_cast<size_t>(more) > bytes.size()) {
        fault("broken UTF-8");
        return;
    }
    char32_t value = first & (0x3F >> more);
    for (int i = 0; i < more; ++i)
        value = (value << 6) | (static_cast<unsigned char>(bytes[at++]) & 0x3F);
    auto found = codeOfUnicode_.find(value);
    if (found == codeOfUnicode_.end()) {
        fault("character outside code page 437");
        return;
    }
    put(found->second);
}

void DecodedTerminal::put(uint8_t code) {
    if (!placeKnown_) fault("character written at an unknown place");
    if (row_ == CellScreen::rows && column_ == CellScreen::columns) fault("last cell written");
    screen_.set(
        row_, column_,
        remote::Cell{code, static_cast<uint8_t>(foreground_), static_cast<uint8_t>(background_)});
    if (++column_ > CellScreen::columns) placeKnown_ = false;
}

void DecodedTerminal::moveTo(int row, int column) {
    if (row < 1 || row > CellScreen::rows || column < 1 || column > CellScreen::columns)
        fault("place off the screen");
    row_ = row;
    column_ = column;
    placeKnown_ = true;
    lowestRow_ = std::max(lowestRow_, row);
}

void DecodedTerminal::moveBy(int rows, int columns) {
    if (!placeKnown_) fault("relative move from an unknown place");
    moveTo(row_ + rows, column_ + columns);
}

bool DecodedTerminal::lineControl(char byte) {
    if (byte == '\r') {
        if (!placeKnown_) fault("CR from an unknown place");
        column_ = 1;
    } else if (byte == '\n') {
        if (previous_ != '\r' && previous_ != '\n') fault("LF without CR");
        if (row_ + 1 >= CellScreen::rows) {
            // Scrolls a 24-row terminal: the place is known no more.
            intoLastRow_ = true;
            row_ = CellScreen::rows;
            placeKnown_ = false;
            return true;
        }
        moveBy(1, 0);
    } else if (byte == '\b') {
        moveBy(0, -1);
    } else {
        return false;
    }
    return true;
}

void DecodedTerminal::nextByte() {
    if (!intoLastRow_) return;
    fault("LF into the last row, with more after it");
    intoLastRow_ = false;
}

void DecodedTerminal::clearScreen() {
    screen_.fill(1, 1, CellScreen::rows, CellScreen::columns, ' ', foreground_, background_);
    placeKnown_ = false;
}

void DecodedTerminal::clearToLineEnd() {
    if (!placeKnown_) fault("clear from an unknown place");
    screen_.fill(row_, column_, row_, CellScreen::columns, ' ', foreground_, background_);
}

void AnsiTerminal::apply(std::string_view bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        nextByte();
        char byte = bytes[at];
        if (byte == 27) {
            if (at + 1 >= bytes.size() || bytes[at + 1] != '[') {
                fault("ESC without [");
                ++at;
                continue;
            }
            size_t start = at + 2, end = start;
            while (end < bytes.size() &&
                   ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';'))
                ++end;
            if (end >= bytes.size()) {
                fault("control sequence cut short");
                return;
            }
            controlSequence(bytes.substr(start, end - start), bytes[end]);
            at = end + 1;
            previous_ = 0;
            continue;
        }
        if (lineControl(byte)) {
            previous_ = byte;
            ++at;
            continue;
        }
        previous_ = 0;
        character(bytes, at);
    }
}

void AnsiTerminal::controlSequence(std::string_view parameters, char final) {
    std::vector<int> numbers;
    std::string number;
    for (size_t i = 0; i <= parameters.size(); ++i) {
        if (i == parameters.size() || parameters[i] == ';') {
            numbers.push_back(number.empty() ? -1 : std::stoi(number));
            number.clear();
        } else {
            number += parameters[i];
        }
    }
    auto count = [&](size_t i) { return i < numbers.size() && numbers[i] > 0 ? numbers[i] : 1; };
    // Colour numbers 30 + n of the PC colours, in the order the bulletins use.
    static constexpr int pcColourOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    switch (final) {
        case 'H':
            moveTo(count(0), count(1));
            break;
        case 'A':
            moveBy(-count(0), 0);
            break;
        case 'B':
            moveBy(count(0), 0);
            break;
        case 'C':
            moveBy(0, count(0));
            break;
        case 'D':
            moveBy(0, -count(0));
            break;
        case 'J':
            if (numbers[0] != 2) fault("J other than 2J");
            clearScreen();
            break;
        case 'K':
            if (numbers[0] > 0) fault("K other than to the end of the line");
            clearToLineEnd();
            break;
        case 'm':
            for (int n : numbers) {
                if (n <= 0) {
                    bright_ = false;
                    foreground_ = 7;
                    background_ = 0;
                } else if (n == 1) {
                    bright_ = true;
                } else if (n >= 30 && n <= 37) {
                    foreground_ = pcColourOfAnsi[n - 30];
                } else if (n >= 40 && n <= 47) {
                    background_ = pcColourOfAnsi[n - 40];
                } else {
                    fault("colour code " + std::to_string(n));
                }
            }
            foreground_ = (foreground_ & 7) + (bright_ ? 8 : 0);
            break;
        default:
            fault(std::string("control sequence ") + final);
    }
}

void AvatarTerminal::apply(std::string_view bytes) {
    size_t at = 0;
    auto need = [&](size_t n) {
        if (at + n <= bytes.size()) return true;
        fault("AVATAR code cut short");
        at = bytes.size();
        return false;
    };
    while (at < bytes.size()) {
        nextByte();
        char byte = bytes[at];
        if (byte == 12) {
            ++at;
            foreground_ = 3;
            background_ = 0;
            clearScreen();
        } else if (byte == 22) {
            if (!need(2)) break;
            int code = static_cast<unsigned char>(bytes[at + 1]);
            at += 2;
            if (code == 1) {
                if (!need(1)) break;
                auto attribute = static_cast<unsigned char>(bytes[at++]);
                if (attribute & 0x80) fault("blinking attribute");
                foreground_ = attribute & 15;
                background_ = (attribute >> 4) & 7;
            } else if (code >= 3 && code <= 6) {
                static constexpr int rows[] = {-1, 1, 0, 0}, columns[] = {0, 0, -1, 1};
                moveBy(rows[code - 3], columns[code - 3]);
            } else if (code == 7) {
                clearToLineEnd();
            } else if (code == 8) {
                if (!need(2)) break;
                moveTo(bytes[at], bytes[at + 1]);
                at += 2;
            } else {
                fault("AVATAR code ^V " + std::to_string(code));
            }
        } else if (byte == 25) {
            if (!need(3)) break;
            auto code = static_cast<unsigned char>(bytes[at + 1]);
            int count = static_cast<unsigned char>(bytes[at + 2]);
            at += 3;
            if (code < 32 || code == 127 ||
                (characters_ != remote::CharacterSet::codePage437 && code >= 128))
                fault("repeat of " + std::to_string(code));
            for (int i = 0; i < count; ++i)
                put(code);
        } else if (lineControl(byte)) {
            previous_ = byte;
            ++at;
            continue;
        } else {
            character(bytes, at);
        }
        previous_ = 0;
    }
}

}  // namespace ehoardy::test
