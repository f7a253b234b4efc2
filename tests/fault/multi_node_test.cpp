// Eight nodes of a board in one game folder: players starting at the same moment, the month
// rolled over by some nodes while others are in a game, and serial callers handed over
// together. Every player and booking must be there afterwards, once, in whole records.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "fault/LeagueBytes.h"
#include "fault/LeagueChecks.h"
#include "fault/Nodes.h"
#include "fault/Scenarios.h"
#include "support/GameScripts.h"

namespace ehoardy::fault {
namespace {

namespace fs = std::filesystem;
using test::GameFolder;
using test::winningRun;

constexpr int nodeCount = 8;
const std::string mayClock = "2026-05-31 23:00:00";
const std::string juneClock = "2026-06-01 07:00:00";

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::vector<Node*> pointers(std::vector<Node>& nodes) {
    std::vector<Node*> out;
    for (Node& node : nodes)
        out.push_back(&node);
    return out;
}

std::map<std::string, PlayerBytes> recordsByName(const std::string& bytes) {
    std::map<std::string, PlayerBytes> records;
    for (const auto& record : splitRecords(bytes).records)
        records.try_emplace(recordName(record), PlayerBytes::from(record));
    return records;
}

// Each player of `wins` has a record with that many wins of 5000 points booked.
void checkBookings(const std::map<std::string, PlayerBytes>& records,
                   const std::map<std::string, int>& wins, Findings& findings) {
    for (const auto& [name, count] : wins) {
        auto it = records.find(name);
        if (it == records.end()) {
            findings.push_back("player lost: " + name);
        } else if (it->second.wonLost != 512 * count || it->second.monthScore != 5000 * count) {
            findings.push_back("booking lost: " + name + " has " +
                               std::to_string(it->second.wonLost >> 9) + " of " +
                               std::to_string(count) + " wins");
        }
    }
}

void checkBulletins(const GameFolder& folder, Findings& findings) {
    const char* names[] = {"hotopten.ans", "hotopten.avt"};
    for (int emulation : {1, 2})
        if (!bulletinIsWhole(folder.read(names[emulation - 1]), emulation))
            findings.push_back(std::string("bulletin torn: ") + names[emulation - 1]);
}

// Findings counted by kind, and the error log's records.
std::string summary(const std::map<std::string, int>& kinds, const std::string& log) {
    std::ostringstream out;
    for (const auto& [kind, count] : kinds)
        out << "  finding '" << kind << "': " << count << "\n";
    for (const auto& [error, count] : errorRecords(log))
        out << "  logged '" << error << "': " << count << "\n";
    return out.str();
}

void countKinds(const Findings& findings, std::map<std::string, int>& kinds) {
    for (const auto& finding : findings)
        ++kinds[findingKind(finding)];
}

const std::vector<PlayerBytes> seededPlayers = {
    {"Seed Top", "05-30-2026", 90000, 1u << 29, 1, 1, 0, 1024},
    {"Seed Two", "05-29-2026", 2000, 1u << 28, 1, 1, 0, 512},
    {"Seed Three", "05-28-2026", 100, 1u << 27, 1, 1, 0, 1},
};

TEST(MultiNode, PlayersStartingTogetherAreAllBooked) {
    const int rounds = roundsOr(4);
    GameFolder folder("10", "0");
    folder.write("hoplayer.dta", playerFile(seededPlayers));
    folder.write("hoardy.hof", hallOfFame(twoChampions()));
    std::map<std::string, int> wins;
    Findings findings;
    int runs = 0;
    for (int r = 0; r < rounds; ++r) {
        std::vector<Node> nodes;
        for (int n = 0; n < nodeCount; ++n) {
            // Every other round a new player; in between each node's regular, who is found
            // in the file (a new regular every 10 rounds plays five games, within the ten a
            // day: the tenth game would end without the offer to play again the script
            // answers).
            std::string player =
                "Node " + std::to_string(n) +
                (r % 2 == 0 ? " Round " + std::to_string(r) : " Regular " + std::to_string(r / 10));
            nodes.push_back(startNode(folder, {"LOCAL"}, winningRun(lowered(player)), mayClock, 1,
                                      "node" + std::to_string(n), player));
        }
        auto group = pointers(nodes);
        if (!allHalted(group)) findings.push_back("harness: a node ended before its first step");
        letGo(group);
        finishAll(folder, group);
        for (const Node& node : nodes) {
            ++runs;
            if (endedWithFarewell(node.result))
                ++wins[node.player];
            else
                findings.push_back("run failed: " + node.player + " in round " + std::to_string(r) +
                                   ", " + howItEnded(node.result));
        }
    }

    std::string bytes = folder.read("hoplayer.dta");
    std::set<std::string> known;
    for (const auto& p : seededPlayers)
        known.insert(p.name);
    for (const auto& [name, count] : wins)
        known.insert(name);
    checkPlayerFile(bytes, known, findings);
    auto records = recordsByName(bytes);
    checkBookings(records, wins, findings);
    for (const auto& p : seededPlayers)
        if (!records.count(p.name) || records.at(p.name).bytes() != p.bytes())
            findings.push_back("other player's record changed: " + p.name);
    checkHallOfFame(folder.read("hoardy.hof"), hallOfFame(twoChampions()), findings);
    checkBulletins(folder, findings);

    std::map<std::string, int> kinds;
    countKinds(findings, kinds);
    for (const auto& finding : findings)
        std::cout << "  " << finding << "\n";
    std::ostringstream out;
    out << "PlayersStartingTogether: " << nodeCount << " nodes x " << rounds << " rounds, " << runs
        << " runs, " << wins.size() << " players, " << splitRecords(bytes).records.size()
        << " records\n"
        << summary(kinds, folder.read("ehoerror.log"));
    report(out.str());
    EXPECT_TRUE(findings.empty()) << findings.front();
}

// The file step at which a May node halts: the first after the board's pictures are read,
// the start of the game's first booking (with its lock, once the league is locked, so that a
// halted node holds none). Its record was found or added in May's file before it; the
// bookings come after the June nodes have rolled the month over.
int bookingStep(const std::string& script) {
    GameFolder folder("10", "0");
    folder.write("hoplayer.dta", playerFile(seededPlayers));
    folder.write("hoardy.hof", hallOfFame(twoChampions()));
    auto run = folder.run({"LOCAL"}, "tracesteps\n" + script, {{"EHOARDY_CLOCK", mayClock}});
    bool boardRead = false;
    for (const auto& line : run.lines("step ")) {
        std::istringstream words(line.substr(5));
        int number = 0;
        std::string op, name;
        words >> number >> op >> name;
        bool picture = name.rfind("homain", 0) == 0;
        if (boardRead && !picture) return number;
        if (name == "homain3.ega") boardRead = true;
    }
    return 0;
}

TEST(MultiNode, TheMonthRollsOverOnceWhileOthersPlay) {
    const int rounds = roundsOr(4);
    const int mayNodes = 6;
    std::vector<FameEntry> fame = twoChampions();
    fame.push_back({"5", "Seed Top", "90,000"});
    const std::string fameAfter = hallOfFame(fame);
    int halt = bookingStep(winningRun("may player"));
    ASSERT_GT(halt, 0);

    std::map<std::string, int> kinds;
    std::string logs;
    int damagedRounds = 0;
    int mayGamesBeforeRollover = 0;
    for (int r = 0; r < rounds; ++r) {
        GameFolder folder("10", "0");
        folder.write("hoplayer.dta", playerFile(seededPlayers));
        folder.write("hoardy.hof", hallOfFame(twoChampions()));
        std::vector<Node> may, june;
        for (int n = 0; n < mayNodes; ++n) {
            std::string player = "May " + std::to_string(n) + " Round " + std::to_string(r);
            may.push_back(startNode(folder, {"LOCAL"}, winningRun(lowered(player)), mayClock, halt,
                                    "may" + std::to_string(n), player));
        }
        Findings findings;
        if (!allHalted(pointers(may))) findings.push_back("harness: a May node did not halt");
        for (int n = 0; n < nodeCount - mayNodes; ++n) {
            std::string player = "June " + std::to_string(n) + " Round " + std::to_string(r);
            june.push_back(startNode(folder, {"LOCAL"}, winningRun(lowered(player)), juneClock, 1,
                                     "june" + std::to_string(n), player));
        }
        if (!allHalted(pointers(june))) findings.push_back("harness: a June node did not halt");
        // The June nodes start the month together; the May nodes go on after them, or with
        // them in every other round.
        letGo(pointers(june));
        if (r % 2 == 0) finishAll(folder, pointers(june));
        letGo(pointers(may));
        if (r % 2 == 1) finishAll(folder, pointers(june));
        finishAll(folder, pointers(may));

        std::map<std::string, int> wins;
        std::set<std::string> known;
        std::string bytes = folder.read("hoplayer.dta");
        auto inNewMonth = recordsByName(bytes);
        for (auto* group : {&may, &june})
            for (const Node& node : *group) {
                known.insert(node.player);
                // A May node let go with the June nodes may end its whole game before the
                // rollover: booked in May's file, which the rollover closes. Only a May game
                // that outlasted the rollover must be in the new month.
                bool mayGameBeforeRollover =
                    group == &may && r % 2 == 1 && inNewMonth.count(node.player) == 0;
                if (mayGameBeforeRollover)
                    ++mayGamesBeforeRollover;
                else
                    wins[node.player] = 1;
                if (!endedWithFarewell(node.result))
                    findings.push_back("run failed: " + node.player + ", " +
                                       howItEnded(node.result));
            }
        for (const auto& p : seededPlayers)
            known.insert(p.name);
        checkPlayerFile(bytes, known, findings);
        auto records = recordsByName(bytes);
        for (const auto& p : seededPlayers)
            if (records.count(p.name)) findings.push_back("old player kept: " + p.name);
        checkBookings(records, wins, findings);
        checkHallOfFame(folder.read("hoardy.hof"), fameAfter, findings);
        checkBulletins(folder, findings);
        if (!findings.empty()) ++damagedRounds;
        countKinds(findings, kinds);
        logs += folder.read("ehoerror.log");
        for (const auto& finding : findings)
            std::cout << "  round " << r << ": " << finding << "\n";
    }
    std::ostringstream out;
    out << "MonthRollsOverWhileOthersPlay: " << mayNodes << " May nodes halted in their games and "
        << nodeCount - mayNodes << " June nodes x " << rounds << " rounds, " << damagedRounds
        << " rounds left damage, " << mayGamesBeforeRollover
        << " May games ended before the rollover\n"
        << summary(kinds, logs);
    report(out.str());
    EXPECT_EQ(damagedRounds, 0);
}

TEST(MultiNode, SerialCallersStartingTogetherEachGetTheirOwnHandOff) {
    const int pairs = roundsOr(10);
    struct Caller {
        std::string folder;
        std::string dropFile;
    };
    const Caller callers[] = {{"a", doorSys("COM1:", "2400", "ALICE ABLE")},
                              {"b", doorSys("COM2:", "9600", "BERT BAKER")}};
    auto prepare = [&](const GameFolder& folder) {
        folder.write("hoardy", standInScript);
        chmod(folder.file("hoardy").c_str(), 0755);
        for (const Caller& c : callers) {
            fs::create_directory(folder.file(c.folder));
            folder.write(c.folder + "/DOOR.SYS", c.dropFile);
        }
    };
    // Each caller's hand-off when it is alone.
    std::map<std::string, std::string> own;
    for (const Caller& c : callers) {
        GameFolder alone;
        prepare(alone);
        auto started = alone.start({c.folder + "/DOOR.SYS"}, "", {}, "");
        alone.finish(started);
        own[c.folder] = alone.read("seen." + std::to_string(started.pid));
        ASSERT_FALSE(own[c.folder].empty()) << c.folder;
    }
    ASSERT_NE(own["a"], own["b"]);

    int wrongPairs = 0;
    std::map<std::string, int> kinds;
    for (int p = 0; p < pairs; ++p) {
        GameFolder folder;
        prepare(folder);
        std::vector<Node> nodes;
        for (const Caller& c : callers)
            nodes.push_back(startNode(folder, {c.folder + "/DOOR.SYS"}, "", "2026-05-14 10:00:30",
                                      1, c.folder, c.folder));
        Findings findings;
        if (!allHalted(pointers(nodes))) findings.push_back("harness: a caller did not halt");
        letGo(pointers(nodes));
        finishAll(folder, pointers(nodes));
        for (const Node& node : nodes) {
            auto seen = readIfThere(folder.file("seen." + std::to_string(node.started.pid)));
            if (!node.result.has("exec ./hoardy"))
                findings.push_back("not handed over: caller " + node.player);
            else if (!seen)
                findings.push_back("no hand-off read: caller " + node.player);
            else if (*seen != own[node.player])
                findings.push_back("wrong hand-off read: caller " + node.player);
        }
        if (!findings.empty()) ++wrongPairs;
        countKinds(findings, kinds);
    }
    std::ostringstream out;
    out << "SerialCallersTogether: " << pairs << " pairs, " << wrongPairs
        << " pairs with a caller not handed its own hand-off\n"
        << summary(kinds, "");
    report(out.str());
    EXPECT_EQ(wrongPairs, 0);
}

}  // namespace
}  // namespace ehoardy::fault
