// Speed and size of the league of boards' files: a board's file for 1,000 players made from
// its player file and kept; the coordinator's merge of 100 boards of 1,000 players into the
// league's file for every board; a board taking in a league's table of 100,000 players, and
// its web pages made from it; and
// the standings' cost per player from 1,000 to 100,000 (merged, written, signed, checked and
// read), from which bench/exchange-figures.sh works out the figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFixture.h"
#include "files/Exchange.h"
#include "files/ExchangeFiles.h"
#include "files/LeagueSettingsFile.h"
#include "files/MonthTables.h"
#include "files/OwnStandings.h"
#include "files/PlayerFile.h"
#include "files/ToolRun.h"
#include "files/WebPageFiles.h"
#include "platform/ScreenlessPlatform.h"
#include "platform/Signing.h"
#include "rules/Base64.h"
#include "rules/LeagueFile.h"
#include "rules/LeagueFileName.h"
#include "rules/LeagueTable.h"
#include "rules/PlayerRecord.h"

namespace {

using namespace ehoardy;
namespace fs = std::filesystem;

const rules::FtnAddress coordinator{21, 1, 100, 0};
const rules::YearMonth may{2026, 5};
const platform::ClockReading may15{2026, 5, 15, 12, 0, 0, 43200.0};

// A name as long as the player file holds them, different for every board and player.
std::string playerName(int board, int player) {
    char name[32];
    std::snprintf(name, sizeof name, "Player %06d of Board %02d", player, board % 100);
    return name;
}

// A month's players as a league has them: most with a few games, scores in no order.
std::vector<rules::LeaguePlayer> playersOf(int board, int count) {
    std::vector<rules::LeaguePlayer> players;
    players.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        uint32_t mixed = static_cast<uint32_t>(board * 7919 + i) * 2654435761u;
        players.push_back({playerName(board, i), static_cast<int32_t>(mixed % 200000),
                           static_cast<int32_t>(mixed % 37), static_cast<int32_t>(mixed % 23),
                           static_cast<int32_t>(1 + mixed % 31)});
    }
    return players;
}

rules::BoardStandings boardOf(int board, int players) {
    rules::BoardStandings standings;
    standings.header = {7, {21, 1, static_cast<uint16_t>(101 + board), 0}, may, 1};
    standings.boardName = "Board Number " + std::to_string(board) + " of the League";
    standings.players = playersOf(board, players);
    return standings;
}

// Boards of 1,000 players each, as many as make `players`.
std::vector<rules::BoardStandings> boardsOfAThousand(int players) {
    std::vector<rules::BoardStandings> boards;
    for (int b = 0; b < players / 1000; ++b)
        boards.push_back(boardOf(b, 1000));
    return boards;
}

// The coordinator's table of `boards`' month.
rules::LeagueStandings leagueTableOf(const std::vector<rules::BoardStandings>& boards) {
    std::vector<const rules::BoardStandings*> pointers;
    pointers.reserve(boards.size());
    for (const rules::BoardStandings& board : boards)
        pointers.push_back(&board);
    return rules::leagueTable({7, coordinator, may, 1}, pointers, {});
}

rules::LeagueConfig configOf(const rules::FtnAddress& address, int boards) {
    rules::LeagueConfig config;
    config.number = 7;
    config.name = "Dice Net League";
    config.coordinator = coordinator;
    config.address = address;
    config.boardName = "The Bench Board";
    config.outbound = "mail/out";
    config.inbound = "mail/in";
    for (int b = 0; b < boards; ++b)
        config.roster.push_back({{21, 1, static_cast<uint16_t>(101 + b), 0}, {}});
    return config;
}

// The player file of a board of `count` players with the longest names.
std::string playerFileOf(int count) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(count) * rules::PlayerRecord::bytes);
    for (const rules::LeaguePlayer& player : playersOf(0, count)) {
        rules::PlayerRecord record;
        record.name = player.name;
        record.name.resize(rules::PlayerRecord::nameWidth, ' ');
        record.lastDate = "05-14-2026";
        record.monthScore = player.score;
        record.wonLost = player.won * 512 + player.lost;
        record.daysPlayed = static_cast<int16_t>(player.days);
        auto encoded = record.encode();
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

// A board's file for 1,000 players made and kept: its own standings read under the league's
// lock from its player file and hall of fame, written, signed, and kept whole (flushed,
// renamed). The board's name changes each time, so that every file is a new one.
void BM_BoardFileOfAThousand(benchmark::State& state) {
    bench::ScratchFolder folder;
    bench::writeFile("hoplayer.dta", playerFileOf(1000));
    bench::writeFile("hoardy.hof", "\"4\",\"Ann Smith\",\"12,500\"\r\n");
    fs::create_directories("exchange");
    platform::ScreenlessPlatform platform;
    files::ToolRun run(platform);
    rules::LeagueConfig config = configOf({21, 1, 101, 0}, 0);
    const platform::SigningSeed key = platform::SigningSeed::fresh();
    size_t bytes = 0;
    int round = 0;
    for (auto _ : state) {
        config.boardName = ++round % 2 == 0 ? "The Bench Board" : "The Bench Board Too";
        rules::BoardStandings own = files::readOwnStandings(run.folder(), run.playerFile,
                                                            run.league, config, {2026, 5, 15});
        std::string file = files::keptOrRenewed(run.folder(), files::exchange_files::boardFile,
                                                rules::boardFileBody(own), key);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BoardFileOfAThousand)->Unit(benchmark::kMillisecond);

// The coordinator's merge of 100 boards of 1,000 players: each board's kept file read and its
// standings parsed, the month's table ranked, the league's file written, signed and kept.
void BM_CoordinatorMergesAHundredBoards(benchmark::State& state) {
    bench::ScratchFolder folder;
    const platform::SigningSeed key = platform::SigningSeed::fresh();
    fs::create_directories("exchange/months/2026-05");
    for (int b = 0; b < 100; ++b) {
        rules::BoardStandings board = boardOf(b, 1000);
        bench::writeFile(
            files::monthFolderOf(may) + "/" + files::addressFileName(board.header.sender) + ".hlg",
            files::signedFile(rules::boardFileBody(board), key));
    }
    platform::ScreenlessPlatform platform;
    files::ToolRun run(platform);
    size_t bytes = 0;
    size_t players = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(files::exchange_files::leagueFile);
        state.ResumeTiming();
        files::MonthTables tables(run.folder());
        tables.load();
        rules::LeagueStandings table = tables.tableOf({7, coordinator, may, 0}, {});
        std::string file = files::keptOrRenewed(run.folder(), files::exchange_files::leagueFile,
                                                rules::leagueFileBody(table), key);
        bytes = file.size();
        players = table.players.size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["players"] = static_cast<double>(players);
}
BENCHMARK(BM_CoordinatorMergesAHundredBoards)->Unit(benchmark::kMillisecond);

// A board's whole exchange taking in the league's table of 100,000 players from the inbound:
// read, its signature checked, parsed, kept, removed from the inbound; its own file (the
// same as last time) and the league's bulletins written from the new table.
void BM_BoardTakesInATableOfAHundredThousand(benchmark::State& state) {
    bench::ScratchFolder folder;
    fs::create_directories("mail/in");
    fs::create_directories("mail/out");
    const platform::SigningSeed key = platform::SigningSeed::fresh();
    rules::LeagueStandings table = leagueTableOf(boardsOfAThousand(100000));
    const std::string file = files::signedFile(rules::leagueFileBody(table), key);
    const std::string name = rules::leagueFileName(7, coordinator, 1);

    platform::ScreenlessPlatform platform;
    files::ToolRun run(platform);
    rules::LeagueConfig config = configOf({21, 1, 101, 0}, 0);
    config.coordinatorKey = key.publicKey();
    config.ansiBulletin = "holeague.ans";
    config.avatarBulletin = "holeague.avt";
    config.textBulletin = "holeague.txt";
    const platform::SigningSeed own = platform::SigningSeed::fresh();
    files::runExchange(run.folder(), run.playerFile, run.league, may15, config, own);
    int taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(files::exchange_files::leagueFile);
        bench::writeFile("mail/in/" + name, file);
        state.ResumeTiming();
        taken += files::runExchange(run.folder(), run.playerFile, run.league, may15, config, own)
                     .inbound.taken;
    }
    if (taken != static_cast<int>(state.iterations())) state.SkipWithError("a file not taken");
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_BoardTakesInATableOfAHundredThousand)->Unit(benchmark::kMillisecond);

// The whole of `hoardy-league web` at a board that took in the league's table of 100,000
// players: the settings and the standings read, this board's month of 1,000 and its hall of
// fame read under the league's lock, and the stylesheet, index.html and league.html written
// whole (bench/web-pages.sh gives the figure).
void BM_WebPagesOfALeagueOfAHundredThousand(benchmark::State& state) {
    bench::ScratchFolder folder;
    fs::create_directories("mail/in");
    fs::create_directories("mail/out");
    fs::create_directories("www");
    const platform::SigningSeed key = platform::SigningSeed::fresh();
    rules::LeagueStandings table = leagueTableOf(boardsOfAThousand(100000));
    bench::writeFile("mail/in/" + rules::leagueFileName(7, coordinator, 1),
                     files::signedFile(rules::leagueFileBody(table), key));
    bench::writeFile(files::playerFileName, playerFileOf(1000));

    platform::ScreenlessPlatform platform;
    files::ToolRun run(platform);
    rules::LeagueConfig config = configOf({21, 1, 101, 0}, 0);
    config.coordinatorKey = key.publicKey();
    files::runExchange(run.folder(), run.playerFile, run.league, may15, config,
                       platform::SigningSeed::fresh());
    bench::writeFile(files::leagueSettingsName,
                     "[league]\nnumber = 7\nname = Dice Net League\ncoordinator = 21:1/100\n"
                     "coordinator-key = " +
                         rules::base64Text(config.coordinatorKey) +
                         "\n[board]\naddress = 21:1/101\nname = The Bench Board\n"
                         "[mailer]\noutbound = mail/out\ninbound = mail/in\n");
    for (auto _ : state) {
        std::string trouble =
            files::makeWebPages(run.folder(), run.playerFile, run.league, {2026, 5, 15}, "www");
        if (!trouble.empty()) state.SkipWithError(trouble.c_str());
    }
    if (fs::file_size("www/league.html") < 100000u * 60u) state.SkipWithError("a short page");
    state.counters["file_bytes"] = static_cast<double>(fs::file_size("www/league.html"));
}
BENCHMARK(BM_WebPagesOfALeagueOfAHundredThousand)->Unit(benchmark::kMillisecond);

// The standings' whole round in memory for N players (boards of 1,000): merged and ranked,
// written and signed by the coordinator, then checked and read as a board takes them.
void BM_StandingsRound(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const std::vector<rules::BoardStandings> boards = boardsOfAThousand(players);
    const platform::SigningSeed key = platform::SigningSeed::fresh();
    const platform::PublicSigningKey publicKey = key.publicKey();
    for (auto _ : state) {
        rules::LeagueStandings table = leagueTableOf(boards);
        std::string file = files::signedFile(rules::leagueFileBody(table), key);
        auto envelope = rules::parseEnvelope(file);
        bool holds = platform::signatureHolds(publicKey, envelope.value->signedPart,
                                              envelope.value->signature);
        auto read = rules::parseLeagueStandings(file);
        if (!holds || !read.value) state.SkipWithError("the standings did not read back");
        benchmark::DoNotOptimize(read.value->players.data());
    }
    state.counters["players"] = players;
}
BENCHMARK(BM_StandingsRound)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
