// The runs of the fault tests: a new player's game, an existing player's, the first run of a
// month with a full hall of fame, a serial caller's hand-off, a make-up day booked at the end.
#include "fault/Scenarios.h"

#include <stdexcept>

#include "support/GameScripts.h"

namespace ehoardy::fault {

using test::computerWinsGame;
using test::intoGame;
using test::noHighScoresNoHallOfFame;
using test::playAgainNo;
using test::playerWinsGame;
using test::winningRun;

namespace {

uint32_t day(int d) {
    return 1u << (d - 1);
}

std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

const std::vector<FameEntry> history = {{"3", "Max Bell", "9,000"}, {"4", "Zoe Ray", "7,500"}};

// Twelve champions, May of last year to April.
std::vector<FameEntry> twelveChampions() {
    const char* months[] = {"5", "6", "7", "8", "9", "10", "11", "12", "1", "2", "3", "4"};
    std::vector<FameEntry> entries;
    for (int i = 0; i < 12; ++i)
        entries.push_back(
            {months[i], "Champion " + std::to_string(i + 1), std::to_string(i + 1) + ",000"});
    return entries;
}

Scenario newPlayersGame() {
    Scenario s;
    s.name = "NewPlayersGame";
    s.clock = "2026-05-14 10:00:30";
    s.files["hoplayer.dta"] =
        playerFile({{"Bo Diddley", "05-10-2026", 2500, day(10), 1, 1, 0, 512},
                    {"Cy Young", "05-12-2026", 47000, day(11) | day(12), 2, 3, 0, 1025}});
    s.files["hoardy.hof"] = hallOfFame(history);
    s.files["hotopten.ans"] = "last week's ANSI bulletin\r\n";
    s.files["hotopten.avt"] = "last week's AVATAR bulletin\r\n";
    s.script = winningRun("ann lee");
    s.players = {"Ann Lee"};
    s.hallOfFameAfter = s.files["hoardy.hof"];
    return s;
}

Scenario existingPlayersGame() {
    Scenario s;
    s.name = "ExistingPlayersGame";
    s.clock = "2026-05-14 10:00:30";
    s.files["hoplayer.dta"] =
        playerFile({{"Bo Diddley", "05-10-2026", 2500, day(10), 1, 1, 0, 512},
                    {"Ann Lee", "05-13-2026", 10000, day(13), 1, 3, 1, 512},
                    {"Cy Young", "05-12-2026", 47000, day(11) | day(12), 2, 3, 0, 1025}});
    s.files["hoardy.hof"] = hallOfFame(history);
    s.script =
        intoGame("ann lee", "0.3") + computerWinsGame + playAgainNo + noHighScoresNoHallOfFame;
    s.players = {"Ann Lee"};
    s.hallOfFameAfter = s.files["hoardy.hof"];
    return s;
}

Scenario firstRunOfAMonth() {
    Scenario s;
    s.name = "FirstRunOfAMonth";
    s.clock = "2026-06-01 07:00:00";
    s.files["hoplayer.dta"] =
        playerFile({{"Carl Jung", "05-30-2026", 3000, day(30), 1, 1, 0, 512},
                    {"Ann Smith", "05-31-2026", 12500, day(31), 1, 1, 0, 1024},
                    {"Bob Jones", "05-29-2026", 50, day(29), 1, 1, 0, 1}});
    auto twelve = twelveChampions();
    s.files["hoardy.hof"] = hallOfFame(twelve);
    s.files["hotopten.ans"] = "May's ANSI bulletin\r\n";
    s.files["hotopten.avt"] = "May's AVATAR bulletin\r\n";
    s.script = winningRun("newt newman");
    s.players = {"Newt Newman"};
    s.newMonth = true;
    std::vector<FameEntry> after(twelve.begin() + 1, twelve.end());
    after.push_back({"5", "Ann Smith", "12,500"});
    s.hallOfFameAfter = hallOfFame(after);
    return s;
}

Scenario serialCaller() {
    Scenario s;
    s.name = "SerialCaller";
    s.clock = "2026-05-14 10:00:30";
    s.arguments = {"DOOR.SYS"};
    s.standIn = true;
    s.files["DOOR.SYS"] = doorSys("COM1:", "2400", "JOHN SMITH");
    s.files["hoplayer.dta"] =
        playerFile({{"Bo Diddley", "05-10-2026", 2500, day(10), 1, 1, 0, 512}});
    s.files["hoardy.hof"] = hallOfFame(history);
    // An earlier caller's hand-off, as the remote edition left it.
    s.files["horemote.dta"] = crlfLines({"DOOR.SYS                                ",
                                         "Mary           ", "Mary Jones               ", "9600 ",
                                         " 2 ", "-1 ", " 30 ", " 1 ", " 0 ", " 0 ", ""});
    s.script = "";
    s.hallOfFameAfter = s.files["hoardy.hof"];
    return s;
}

Scenario makeUpDayAtTheEnd() {
    Scenario s;
    s.name = "MakeUpDayAtTheEnd";
    s.gamesPerDay = "1";
    s.makeUps = "2";
    s.clock = "2026-05-20 10:00:30";
    s.files["hoplayer.dta"] =
        playerFile({{"Ann Lee", "05-13-2026", 10000, day(13), 1, 1, 0, 512},
                    {"Cy Young", "05-12-2026", 47000, day(11) | day(12), 2, 3, 0, 1025}});
    s.files["hoardy.hof"] = hallOfFame(history);
    const std::string prompt = "until Enter date to make up or [Q]uit\n";
    s.script = intoGame("ann lee", "0.9") + playerWinsGame() + prompt + "key 1 5 Enter\n" +
               "draw 0.9\n" + playerWinsGame() + prompt + "key Q\n" + noHighScoresNoHallOfFame;
    s.players = {"Ann Lee"};
    s.hallOfFameAfter = s.files["hoardy.hof"];
    return s;
}

}  // namespace

const std::string nextRunPlayer = "Rex Rover";

std::string nextRunScript() {
    return intoGame("rex rover", "0.9") +
           "dice 1 2 2 3 3 4 4 6 6\nuntil Make your selection(s)\nkey Q\n"
           "until forfeit game\nkey Y\n" +
           noHighScoresNoHallOfFame;
}

std::string doorSys(const std::string& port, const std::string& baud, const std::string& name) {
    std::vector<std::string> lines(20, "x");
    lines[0] = port;
    lines[1] = baud;
    lines[5] = "Y";
    lines[9] = name;
    lines[18] = "45";
    lines[19] = "GR";
    return crlfLines(lines);
}

std::vector<FameEntry> twoChampions() {
    return history;
}

const std::string standInScript = "#!/bin/sh\ncp horemote.dta \"seen.$$\" 2>/dev/null\n";

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = {newPlayersGame(), existingPlayersGame(),
                                              firstRunOfAMonth(), serialCaller(),
                                              makeUpDayAtTheEnd()};
    return all;
}

const Scenario& scenario(const std::string& name) {
    for (const auto& s : scenarios())
        if (s.name == name) return s;
    throw std::invalid_argument("no scenario " + name);
}

}  // namespace ehoardy::fault
