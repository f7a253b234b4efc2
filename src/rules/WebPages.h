// The league's standings as static web pages: this board's month with its hall of fame, the
// league of boards' standings with its champions, and the one stylesheet both use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/HallOfFame.h"
#include "rules/LeagueMonths.h"
#include "rules/LeagueStandings.h"
#include "rules/Ranking.h"

namespace ehoardy::rules {

// The stylesheet's file name, beside the pages.
constexpr const char* webStylesheetName = "hoardy.css";
constexpr const char* boardPageName = "index.html";
constexpr const char* leaguePageName = "league.html";

// The day of a date as the game stores it (mm-dd-yyyy); the fields that are no number read 0.
CalendarDate calendarDayOf(std::string_view storedDate);

// One player of this board's month, as the player file holds the texts: the name in code
// page 437 (trailing blanks allowed), the last date as stored.
struct BoardStanding {
    int rank = 0;
    std::string name;
    int32_t score = 0;
    int won = 0;
    int lost = 0;
    int days = 0;
    std::string lastDate;
};

// The first `players` ranks of the ranking, as standings.
std::vector<BoardStanding> boardStandingsOf(const Ranking& ranking, int players);

struct BoardPageFacts {
    std::string boardName;                    // the sysop's setting (UTF-8), empty when none is set
    std::vector<BoardStanding> standings;     // in rank order
    std::vector<HallOfFameEntry> hallOfFame;  // the file's entries, oldest first
    CalendarDate madeOn;
    bool linksLeaguePage = false;  // the league of boards is set up: league.html is beside it
};

// One player of the league of boards, with the name of the board the player plays on.
struct LeagueStanding {
    int rank = 0;
    std::string name;
    std::string board;
    int32_t score = 0;
    int won = 0;
    int lost = 0;
    int days = 0;
};

// A month's champion of the league of boards.
struct LeagueChampion {
    std::string month;
    std::string name;
    std::string board;
    std::string scoreText;
};

struct LeaguePageFacts {
    std::string leagueName;                 // the sysop's setting (UTF-8)
    std::string month;                      // the standings' month ("May 2026"), or empty
    std::vector<LeagueStanding> standings;  // in rank order
    std::vector<LeagueChampion> champions;  // oldest first
    CalendarDate madeOn;
};

// The league of boards' page from the standings this board last heard: rank by place, each
// player with the name of the board, the champions with their months and scores as text.
LeaguePageFacts leaguePageFactsOf(const std::string& leagueName, const LeagueStandings& heard,
                                  CalendarDate today);

// The league's standings in the lines of `hoardy-league standings --tsv`
// (RANK<TAB>NAME<TAB>BOARD<TAB>SCORE<TAB>WON<TAB>LOST<TAB>DAYS), and its champions in lines of
// MONTH<TAB>NAME<TAB>BOARD<TAB>SCORE: the league of boards' page from any source that gives
// them. A line of the wrong number of fields, or whose figures are no whole numbers, is left
// out and counted in `skipped`.
struct LeagueLines {
    std::vector<LeagueStanding> standings;
    std::vector<LeagueChampion> champions;
    int skipped = 0;
};
void readStandingsLines(std::string_view text, LeagueLines& into);
void readChampionLines(std::string_view text, LeagueLines& into);

// The ranks the bulletin lists, marked on the page as its top ten.
constexpr int webTopTen = 10;
// The champions the board's page shows, the newest first.
constexpr int webChampions = keptEntries;

// The pages' bytes: HTML5 in UTF-8, no script, every text that came from a file escaped.
std::string boardPageText(const BoardPageFacts& facts);
std::string leaguePageText(const LeaguePageFacts& facts);
std::string_view webStylesheetText();

// A text of the league's files (code page 437) as page text: UTF-8, with the characters that
// mean something to HTML written as their references.
std::string htmlFromCodePage437(std::string_view bytes);
// A sysop's setting as page text: kept when it is UTF-8 already, else read as code page 437.
std::string htmlFromSetting(std::string_view text);

}  // namespace ehoardy::rules
