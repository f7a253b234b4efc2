// The calendar of make-up days and the entry of a day.
#include "session/MakeUpDays.h"

#include "rules/DayCounters.h"
#include "session/GameBoard.h"
#include "session/KeyInput.h"
#include "session/Run.h"

namespace ehoardy::session {

bool makeUpScreen(Run& run) {
    rules::PlayerRecord& r = run.league.callerRecord;
    if (!rules::makeUpOffered(r, run.config)) return false;
    std::string today = run.platform.date();
    int days = rules::calendarDays(today);

    clearMessage(run);
    run.board.clearCalendarArea();
    run.board.calendar(rules::monthName(rules::monthOf(today)).value_or(""));
    for (int d = 1; d <= days; ++d)
        run.board.calendarDay(d, rules::dayPlayed(r, d));
    if (!rules::anyDayMissed(r, days)) return false;

    for (;;) {
        showMessage(run, "Enter date to make up or [Q]uit");
        std::string entry;
        for (;;) {
            std::string key = waitForKey(run, true);
            if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
                entry += key;
                run.board.entryCharacter(static_cast<int>(entry.size()), key);
            } else if (key == "\r") {
                break;
            } else if (key == "\b") {
                if (!entry.empty()) {
                    run.board.entryCharacter(static_cast<int>(entry.size()), " ");
                    entry.pop_back();
                }
            } else if (key == "Q") {
                return false;
            }
        }
        rules::MakeUpChoice choice = rules::judgeMakeUpDay(r, entry, days);
        if (choice.refusal == nullptr) {
            rules::bookMakeUpDay(r, choice.day);
            run.league.makeUpGameActive = true;
            showDaysPlayed(run);
            showDayCounters(run);
            run.board.clearCalendarArea();
            run.game.firstPlayer = -1;
            showDelayIndicator(run);
            return true;
        }
        message(run, choice.refusal);
        waitSeconds(run, 3);
        clearMessage(run);
        run.board.clearEntry();
    }
}

}  // namespace ehoardy::session
