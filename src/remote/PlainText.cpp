// Lines of plain text from the caller's screen, and their bytes.
#include "remote/PlainText.h"

#include <algorithm>

#include "look/BoardPicture.h"
#include "look/BoardTexts.h"
#include "remote/BoardLayout.h"
#include "remote/TerminalLook.h"
#include "shared/Text.h"

namespace ehoardy::remote {

using std::to_string;

namespace {

// One part of the screen: printed whole when any of its lines changed.
struct Part {
    std::string key;
    std::vector<std::string> lines;
};

std::string rowText(const CellScreen& screen, int row, int fromColumn) {
    std::string text;
    for (int column = fromColumn; column <= CellScreen::columns; ++column) {
        uint8_t code = screen.at(row, column).code;
        text += isBlank(code) ? ' ' : static_cast<char>(code);
    }
    return trimRight(text);
}

// A caption's or a label's words, then a blank.
std::string said(std::string_view words) {
    return std::string(words) + " ";
}

// The day's counters in two lines, each within the width whatever the name and the numbers,
// in the words of the board's captions.
std::vector<std::string> boardDayLines(const BoardValues& b) {
    namespace caption = look::picture::caption;
    const session::DayCounters& c = b.counters;
    return {b.name + " - " + said(caption::gamesToday) + to_string(c.gamesToday) + " " +
                said(caption::of) + to_string(c.gamesAllowed) + " - " + said(caption::daysPlayed) +
                to_string(b.days),
            said(caption::monthScore) + formatThousands(c.monthScore) + " - " +
                said(caption::wonLost) + to_string(c.wins) + " / " + to_string(c.losses)};
}

std::string boardTurnLine(const BoardValues& b) {
    namespace caption = look::picture::caption;
    return look::turnLabel(b.turnLabel).words + "  " + said(caption::yourScore) +
           formatThousands(b.player) + "  " + said(caption::myScore) + formatThousands(b.computer);
}

std::string boardPointsLine(const BoardValues& b) {
    std::string line = said(look::picture::caption::turnPoints) + formatThousands(b.points);
    if (b.sum) line += "  " + said(look::sumLabel.words) + formatThousands(*b.sum);
    if (b.delay) line += "  " + said(look::delayLabel.words) + to_string(*b.delay);
    return line;
}

std::vector<Part> boardParts(const RemoteScreen& screen) {
    const BoardValues& b = screen.board();
    std::vector<Part> parts;
    parts.push_back({"day", boardDayLines(b)});
    parts.push_back(
        {"minutes", {said(look::picture::caption::minutesLeft) + to_string(b.minutes)}});
    parts.push_back({"turn", {boardTurnLine(b)}});
    parts.push_back({"points", {boardPointsLine(b)}});
    if (b.calendar) {
        Part calendar{"calendar", {}};
        for (int row = layout::calendarTop; row <= layout::calendarAreaBottom; ++row) {
            std::string text = rowText(screen.texts(), row, layout::rightAreaLeft);
            if (!text.empty()) calendar.lines.push_back(text);
        }
        parts.push_back(calendar);
        parts.push_back(
            {"entry", {rowText(screen.texts(), look::entryRow, layout::rightAreaLeft)}});
    } else {
        parts.push_back({"legend",
                         {"Dice by row and column: * selected, . set aside, [ ] "
                          "your choice"}});
        Part dice{"dice", {}};
        for (int row = 1; row <= 3; ++row) {
            std::string line = to_string(row) + ":";
            for (int column = 1; column <= 3; ++column) {
                rules::Place place{row, column};
                bool chosen = b.frame && b.frame->row == row && b.frame->column == column;
                line += " " + plainDie(b.die(place), chosen);
            }
            dice.lines.push_back(trimRight(line));
        }
        parts.push_back(dice);
    }
    parts.push_back({"message", {b.message}});
    return parts;
}

std::vector<Part> pageParts(const RemoteScreen& screen) {
    std::vector<Part> parts;
    for (int row = 1; row <= terminal::lastRow; ++row)
        parts.push_back({"row " + to_string(row), {rowText(screen.texts(), row, 1)}});
    return parts;
}

bool blank(const Part& part) {
    for (const std::string& line : part.lines)
        if (!line.empty()) return false;
    return true;
}

}  // namespace

std::string plainDie(const DieShown& die, bool chosen) {
    std::string cell = chosen ? "[" : " ";
    if (die.look == session::DieLook::erased)
        cell += ". ";
    else
        cell += to_string(die.face) + (die.look == session::DieLook::highlighted ? "*" : " ");
    cell += chosen ? "]" : " ";
    return cell;
}

std::vector<std::string> fittedLines(std::string line) {
    std::vector<std::string> lines;
    if (line.size() > widestPlainLine) {
        size_t lead = std::min(line.find_first_not_of(' '), line.size());
        line.erase(0, std::min(lead, line.size() - widestPlainLine));
    }
    while (line.size() > widestPlainLine) {
        size_t cut = line.rfind(' ', widestPlainLine);
        if (cut == std::string::npos || cut == 0) cut = widestPlainLine;
        lines.push_back(trimRight(line.substr(0, cut)));
        size_t rest = line.find_first_not_of(' ', cut);
        line = rest == std::string::npos ? std::string() : line.substr(rest);
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> PlainText::update(const RemoteScreen& screen, bool messageShown) {
    bool newScreen = screen.screenNumber() != screenNumber_;
    if (newScreen) {
        sent_.clear();
        screenNumber_ = screen.screenNumber();
    }
    bool page = screen.kind() == ScreenKind::page;
    std::vector<Part> parts = page ? pageParts(screen) : boardParts(screen);
    // The status line goes with a new page only: its minutes would print a line a minute.
    const std::string statusKey = "row " + to_string(terminal::statusRow);
    auto isStatus = [&](const Part& part) {
        return page && screen.statusLineShown() && part.key == statusKey;
    };
    // It heads the page, so that the prompt is the last line sent.
    std::stable_partition(parts.begin(), parts.end(), isStatus);
    // A page's prompt: its lowest row of text besides the status line.
    const Part* prompt = nullptr;
    if (page)
        for (const Part& part : parts)
            if (!isStatus(part) && !blank(part)) prompt = &part;
    std::vector<std::string> out;
    bool changed = false;
    bool promptSent = false;
    auto print = [&out](const std::string& line) {
        for (std::string& fitted : fittedLines(line))
            out.push_back(std::move(fitted));
    };
    for (const Part& part : parts) {
        auto sent = sent_.find(part.key);
        bool same = sent != sent_.end() ? sent->second == part.lines : blank(part);
        bool shownAgain = messageShown && !page && part.key == "message" && !blank(part);
        if ((same && !shownAgain) || (isStatus(part) && !newScreen)) continue;
        sent_[part.key] = part.lines;
        if (!isStatus(part)) changed = true;
        if (&part == prompt) promptSent = true;
        for (const std::string& line : part.lines)
            if (!line.empty()) print(line);
    }
    if (changed && prompt && !promptSent)
        for (const std::string& line : prompt->lines)
            print(line);
    if (newScreen && !out.empty()) out.insert(out.begin(), "");
    return out;
}

std::string plainBytes(std::string_view line, CharacterSet characters) {
    return textBytes(line, characters) + "\r\n";
}

}  // namespace ehoardy::remote
