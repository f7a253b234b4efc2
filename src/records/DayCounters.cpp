// The counting of days and games, and the calendar of make-up days.
#include "records/DayCounters.h"

#include <array>

#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/Board.h"
#include "game/GameFlow.h"
#include "game/MessageLine.h"
#include "shared/Text.h"

namespace ehoardy::records {

namespace {

int dayOf(const std::string& date) {
    return static_cast<int>(numericValue(date.substr(3, 2)));
}
int monthOf(const std::string& date) {
    return static_cast<int>(numericValue(date.substr(0, 2)));
}
int32_t dayBit(int day) {
    return static_cast<int32_t>(uint32_t{1} << (day - 1));
}

constexpr std::array<const char*, 5> calendarLines = {
    " 1  2  3  4  5  6  7", " 8  9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
    "29 30 31"};

}  // namespace

void newDayReset(rules::PlayerRecord& record, const std::string& today) {
    if (record.lastDate == today) return;
    ++record.daysPlayed;
    record.gamesToday = 0;
    record.lastDate = today;
    record.daysMask |= dayBit(dayOf(today));
    record.makeUpsToday = 0;
}

void showDayCounters(control::Run& run) {
    const rules::PlayerRecord& r = run.callerRecord;
    run.text.draw(4, 15, 0, 4, numberText(r.gamesToday));
    run.text.draw(4, 21, 0, 4, numberText(run.gamesAllowed));
    run.text.draw(8, 22, 0, 4, "        ");
    run.text.draw(8, 22, 0, 4, formatThousands(r.monthScore));
    run.text.draw(9, 21, 0, 4, "        ");
    run.text.draw(9, 21, 0, 4, numberText(r.wins()) + " /" + numberText(r.losses()));
}

std::optional<std::string> monthName(int month) {
    static constexpr std::array<const char*, 12> names = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) return std::nullopt;
    return names[static_cast<size_t>(month - 1)];
}

void makeUpScreen(control::Run& run) {
    rules::PlayerRecord& r = run.callerRecord;
    // At or above the allowance: a sysop who lowers it during a day (3 taken, 2 allowed) still
    // has it apply. The allowance counts as its value rounded halves to even ("1.5" is 2).
    if (r.makeUpsToday >= roundHalfEven16(numericValue(run.config.makeUpAllowance()))) return;
    std::string today = run.platform.date();
    int todayNumber = std::min(dayOf(today), 31);

    game::clearMessage(run);
    run.surface.fill(260, 321, 645, 20, 1);
    std::string month = monthName(monthOf(today)).value_or("");
    run.text.setShadow(true);
    run.text.draw(18, 34 + (22 - static_cast<int>(month.size())) / 2, 15, 1,
                  "Available Make-up days for " + month);
    run.surface.box(341, 270, 573, 116, 0);
    run.surface.box(339, 272, 571, 118, 14);
    for (size_t i = 0; i < calendarLines.size(); ++i)
        run.text.draw(7 + 2 * static_cast<int>(i), 47, 14, 1, calendarLines[i]);
    run.text.draw(19, 44, 15, 1, "X = Played   O = Not Played");
    bool missed = false;
    for (int d = 1; d <= todayNumber; ++d) {
        bool played = (r.daysMask & dayBit(d)) != 0;
        missed = missed || !played;
        run.text.draw(8 + 2 * ((d - 1) / 7), 48 + 3 * ((d - 1) % 7), 15, 1, played ? "X" : "O");
    }
    if (!missed) return;

    for (;;) {
        game::showMessage(run, "Enter date to make up or [Q]uit");
        std::string entry;
        for (;;) {
            std::string key = control::waitForKey(run, true);
            if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
                entry += key;
                run.text.draw(5, 54 + static_cast<int>(entry.size()), 15, 1, key);
            } else if (key == "\r") {
                break;
            } else if (key == "\b") {
                if (!entry.empty()) {
                    run.text.draw(5, 54 + static_cast<int>(entry.size()), 15, 1, " ");
                    entry.pop_back();
                }
            } else if (key == "Q") {
                return;
            }
        }
        double chosen = numericValue(entry);
        const char* refusal = nullptr;
        if (chosen < 1 || chosen > todayNumber)
            refusal = "Invalid entry. Try again.";
        else if ((r.daysMask & dayBit(static_cast<int>(chosen))) != 0)
            refusal = "You've played that day. Try again.";
        if (refusal == nullptr) {
            r.daysMask |= dayBit(static_cast<int>(chosen));
            run.makeUpGameActive = true;
            r.gamesToday = 1;
            ++r.daysPlayed;
            run.text.draw(10, 21, 0, 4, numberText(r.daysPlayed));
            showDayCounters(run);
            ++r.makeUpsToday;
            run.surface.fill(260, 321, 645, 20, 1);
            run.game.firstPlayer = -1;
            game::drawDelayIndicator(run);
            run.text.setShadow(false);
            game::playGame(run);
        }
        game::clearMessage(run);
        game::showMessage(run, refusal);
        control::waitSeconds(run, 3);
        game::clearMessage(run);
        run.text.draw(5, 53, 15, 1, "          ");
    }
}

}  // namespace ehoardy::records
