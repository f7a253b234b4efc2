// The day counters and the calendar of make-up days.
#include "records/DayCounters.h"

#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/Board.h"
#include "game/GameFlow.h"
#include "game/MessageLine.h"
#include "rules/DayCounters.h"
#include "shared/Text.h"

namespace ehoardy::records {

void showDayCounters(control::Run& run) {
    const rules::PlayerRecord& r = run.league.callerRecord;
    run.screen.text.draw(4, 15, 0, 4, numberText(r.gamesToday));
    run.screen.text.draw(4, 21, 0, 4, numberText(run.league.gamesAllowed));
    run.screen.text.draw(8, 22, 0, 4, "        ");
    run.screen.text.draw(8, 22, 0, 4, formatThousands(r.monthScore));
    run.screen.text.draw(9, 21, 0, 4, "        ");
    run.screen.text.draw(9, 21, 0, 4, numberText(r.wins()) + " /" + numberText(r.losses()));
}

void makeUpScreen(control::Run& run) {
    rules::PlayerRecord& r = run.league.callerRecord;
    if (!rules::makeUpOffered(r, run.config)) return;
    std::string today = run.platform.date();
    int days = rules::calendarDays(today);

    game::clearMessage(run);
    run.screen.surface.fill(260, 321, 645, 20, 1);
    std::string month = rules::monthName(rules::monthOf(today)).value_or("");
    run.screen.text.setShadow(true);
    run.screen.text.draw(18, 34 + (22 - static_cast<int>(month.size())) / 2, 15, 1,
                         "Available Make-up days for " + month);
    run.screen.surface.box(341, 270, 573, 116, 0);
    run.screen.surface.box(339, 272, 571, 118, 14);
    for (size_t i = 0; i < rules::calendarLines.size(); ++i)
        run.screen.text.draw(7 + 2 * static_cast<int>(i), 47, 14, 1, rules::calendarLines[i]);
    run.screen.text.draw(19, 44, 15, 1, "X = Played   O = Not Played");
    for (int d = 1; d <= days; ++d)
        run.screen.text.draw(8 + 2 * ((d - 1) / 7), 48 + 3 * ((d - 1) % 7), 15, 1,
                             rules::dayPlayed(r, d) ? "X" : "O");
    if (!rules::anyDayMissed(r, days)) return;

    for (;;) {
        game::showMessage(run, "Enter date to make up or [Q]uit");
        std::string entry;
        for (;;) {
            std::string key = control::waitForKey(run, true);
            if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
                entry += key;
                run.screen.text.draw(5, 54 + static_cast<int>(entry.size()), 15, 1, key);
            } else if (key == "\r") {
                break;
            } else if (key == "\b") {
                if (!entry.empty()) {
                    run.screen.text.draw(5, 54 + static_cast<int>(entry.size()), 15, 1, " ");
                    entry.pop_back();
                }
            } else if (key == "Q") {
                return;
            }
        }
        rules::MakeUpChoice choice = rules::judgeMakeUpDay(r, entry, days);
        if (choice.refusal == nullptr) {
            rules::bookMakeUpDay(r, choice.day);
            run.league.makeUpGameActive = true;
            run.screen.text.draw(10, 21, 0, 4, numberText(r.daysPlayed));
            showDayCounters(run);
            run.screen.surface.fill(260, 321, 645, 20, 1);
            run.game.firstPlayer = -1;
            game::drawDelayIndicator(run);
            run.screen.text.setShadow(false);
            game::playGame(run);
        }
        game::clearMessage(run);
        game::showMessage(run, choice.refusal);
        control::waitSeconds(run, 3);
        game::clearMessage(run);
        run.screen.text.draw(5, 53, 15, 1, "          ");
    }
}

}  // namespace ehoardy::records
