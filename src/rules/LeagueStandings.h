// The standings that travel between the boards of a league: a board's month of players, and
// the league's table of every board's players with the league's champions.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/FtnAddress.h"

namespace ehoardy::rules {

struct YearMonth {
    int year = 0;
    int month = 0;  // 1 to 12

    auto operator<=>(const YearMonth&) const = default;
    YearMonth next() const {
        return month == 12 ? YearMonth{year + 1, 1} : YearMonth{year, month + 1};
    }
    YearMonth previous() const {
        return month == 1 ? YearMonth{year - 1, 12} : YearMonth{year, month - 1};
    }
};
// "May 2026".
std::string monthText(const YearMonth& month);

// A player's month as a board counts it.
struct LeaguePlayer {
    std::string name;  // trailing blanks removed
    int32_t score = 0;
    int32_t won = 0;
    int32_t lost = 0;
    int32_t days = 0;  // days of the month played

    bool operator==(const LeaguePlayer&) const = default;
};

// What every file that travels says of itself.
struct FileHeader {
    uint16_t league = 0;
    FtnAddress sender;
    YearMonth month;
    uint32_t sequence = 0;  // the sender's, one more for every file it makes

    bool operator==(const FileHeader&) const = default;
};

// A board's file for the coordinator: its name and its players of the month, in the order
// of its own ranking.
struct BoardStandings {
    FileHeader header;
    std::string boardName;
    std::vector<LeaguePlayer> players;

    bool operator==(const BoardStandings&) const = default;
};

struct LeagueBoard {
    FtnAddress address;
    std::string name;

    bool operator==(const LeagueBoard&) const = default;
};

// A player of the league's table: the player and the index of its board.
struct LeagueEntry {
    uint32_t board = 0;
    LeaguePlayer player;

    bool operator==(const LeagueEntry&) const = default;
};

struct Champion {
    YearMonth month;
    std::string name;
    std::string board;
    int32_t score = 0;

    bool operator==(const Champion&) const = default;
};

// The coordinator's file for the boards: the month's table of the whole league, ranked, and
// the champions of the months before, oldest first.
struct LeagueStandings {
    FileHeader header;
    std::vector<LeagueBoard> boards;
    std::vector<LeagueEntry> players;  // rank 1 first
    std::vector<Champion> champions;

    bool operator==(const LeagueStandings&) const = default;
};

// The limits of what a file may hold.
constexpr size_t maxNameBytes = 25;       // a player's name, as the player file holds it
constexpr size_t maxBoardNameBytes = 40;  // a board's or a league's name
constexpr size_t maxBoardPlayers = 32767;
constexpr size_t maxLeagueBoards = 10000;
constexpr size_t maxLeaguePlayers = 2000000;
constexpr size_t keptChampions = 12;

}  // namespace ehoardy::rules
