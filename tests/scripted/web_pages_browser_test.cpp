// The standings pages of `hoardy-league web` in a real browser, from a league made by scripted
// games of the door: the DOM's text holds every player in rank order with the figures the
// tool's own listing gives, a hostile name shows as text and runs nothing, and the page has
// no horizontal scroll on a phone or a desktop. The DOM and screenshots stay under the build
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "files/WebPageFiles.h"
#include "rules/WebPages.h"
#include "scripted/LeagueTool.h"
#include "scripted/ScriptedRun.h"
#include "shared/CodePage437.h"
#include "shared/Text.h"
#include "support/BrowserRun.h"
#include "support/GameScripts.h"
#include "support/HtmlCheck.h"
#include "support/LocalRun.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> found;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        found.push_back(field);
    return found;
}

// A DOOR.SYS of 20 lines for a caller at the console named `name`.
std::string doorSysAtTheConsole(const std::string& name) {
    return "COM0:\r\n38400\r\n8\r\n1\r\n38400\r\nN\r\nN\r\nN\r\nN\r\n" + name +
           "\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n\r\n3600\r\n60\r\nGR\r\n";
}

// A month of eleven players typed at the console, the hostile names among them, on two days.
std::vector<DoorRun> twelvePlayersLeague() {
    std::vector<DoorRun> runs = {
        {winningRun("ann lee")},
        {losingRun("&amp;")},
        {winningRun("j\x81rgen")},
        {winningRun("ann lee"), "2026-05-15 09:00:00"},
    };
    for (char c = 'a'; c <= 'h'; ++c)
        runs.push_back(
            {c % 2 ? winningRun(std::string("player ") + c) : losingRun(std::string("player ") + c),
             "2026-05-15 10:00:00"});
    return runs;
}

TEST(WebPagesInABrowser, EveryPlayerInRankOrderAndHostileNamesAsText) {
    ASSERT_TRUE(doorPagePackagesInstalled())
        << "the browser tests' npm packages are missing: run scripts/install-deps.sh";
    GameFolder folder;
    std::string trouble;
    ASSERT_TRUE(playDoor(folder, twelvePlayersLeague(), trouble)) << trouble;
    // A caller whose board gave the whole name in the drop file: all 25 characters of it.
    folder.write("door.sys", doorSysAtTheConsole("<script>alert(1)</script>"));
    RunResult hostile =
        folder.run({"door.sys"}, "until Select:\n" + std::string("draw 0.9\nkey 1\n") +
                                     playerWinsGame() + playAgainNo + noHighScoresNoHallOfFame);
    ASSERT_EQ(hostile.exitCode, 0) << hostile.err;
    RunResult listing = runTool(folder, {"players", "--tsv"});
    ASSERT_EQ(listing.exitCode, 0) << listing.err;
    std::vector<std::string> players = splitLines(listing.out);
    ASSERT_EQ(players.size(), 12u) << listing.out;

    fs::path out = browserOutFolder("standings");
    fs::path web = out / "www";
    fs::create_directory(web);
    RunResult made =
        runTool(folder, {"web", web.string()}, "", {{"EHOARDY_CLOCK", "2026-05-15 12:00:00"}});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    test::HtmlCheck check = checkHtml(web / "index.html");
    EXPECT_EQ(check.exitCode, 0) << check.report;

    BrowserReport report = openPage(web, "index", out);
    ASSERT_EQ(report.exitCode, 0) << report.out << report.err;

    // The rows as the listing ranks them, the names in UTF-8 and as typed.
    std::vector<std::string> rows = report.values("row");
    ASSERT_EQ(rows.size(), players.size()) << report.out;
    for (size_t i = 0; i < players.size(); ++i) {
        std::vector<std::string> p = fields(players[i]);
        ASSERT_EQ(p.size(), 7u) << players[i];
        std::string expected = p[0] + "\t" + utf8FromCodePage437(p[1]) + "\t" +
                               formatThousands(std::stoll(p[2])) + "\t" + p[3] + "/" + p[4] + "\t" +
                               p[5] + "\t" + p[6];
        EXPECT_EQ(rows[i], expected) << "rank " << i + 1;
    }
    EXPECT_EQ(fields(rows[0])[1], "Ann Lee");
    EXPECT_EQ(fields(rows[0])[4], "2") << "two days played";
    bool hostileShown = false, ampersandShown = false, umlautShown = false;
    for (const std::string& row : rows) {
        hostileShown |= fields(row)[1] == "<script>alert(1)</script>";
        ampersandShown |= fields(row)[1] == "&amp;";
        umlautShown |= fields(row)[1] == "J\xc3\xbcrgen";
    }
    EXPECT_TRUE(hostileShown && ampersandShown && umlautShown) << report.out;

    // In a text browser, each player is one line of the table, in rank order.
    std::string text = textBrowserDump(web / "index.html");
    ASSERT_FALSE(text.empty()) << "the text browser w3m is not installed";
    size_t at = 0;
    for (const std::string& row : rows) {
        std::vector<std::string> cells = fields(row);
        std::string line;
        for (const std::string& cell : cells)
            line += (line.empty() ? "" : " +") +
                    std::regex_replace(cell, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
        std::smatch found;
        std::string rest = text.substr(at);
        ASSERT_TRUE(std::regex_search(rest, found, std::regex("\n" + line + " *\n")))
            << line << " after the previous player in\n"
            << text;
        at += static_cast<size_t>(found.position(0)) + 1;
    }

    // Nothing of a name became markup: no script in the DOM, no dialog opened.
    EXPECT_EQ(report.value("scripts"), "0");
    EXPECT_EQ(report.value("dialogs"), "0");
    std::string dom = test::readFile(report.value("dom"));
    EXPECT_EQ(lowerAscii(dom).find("<script"), std::string::npos);
    EXPECT_NE(dom.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(dom.find("&amp;amp;"), std::string::npos);
    EXPECT_NE(dom.find("05-15-2026"), std::string::npos) << "the day the page was made";

    expectNoHorizontalScroll(report, out, "index");
}

std::string dataFile(const std::string& name) {
    return test::readFile((fs::path(EHOARDY_TEST_DATA) / "web" / name).string());
}

// The league of boards' page from its lines (a fixture of twelve players on five boards):
// each player with the board, in rank order, the champions newest first, the hostile names
// and boards as typed.
TEST(WebPagesInABrowser, TheLeagueOfBoardsWithEachPlayersBoard) {
    ASSERT_TRUE(doorPagePackagesInstalled())
        << "the browser tests' npm packages are missing: run scripts/install-deps.sh";
    rules::LeagueLines lines;
    rules::readStandingsLines(dataFile("league-standings.tsv"), lines);
    rules::readChampionLines(dataFile("league-champions.tsv"), lines);
    ASSERT_EQ(lines.skipped, 0);
    ASSERT_EQ(lines.standings.size(), 12u);
    rules::LeaguePageFacts league;
    league.leagueName = "Dice Net League";
    league.standings = lines.standings;
    league.champions = lines.champions;
    league.madeOn = {2026, 5, 15};
    rules::BoardPageFacts board;
    board.madeOn = league.madeOn;
    board.linksLeaguePage = true;

    fs::path out = browserOutFolder("league");
    fs::path web = out / "www";
    fs::create_directory(web);
    {
        TempFolder game;
        auto platform = scriptedPlatform("");
        LocalRun run(*platform);
        files::writeWebPages(run.folder(), web.string(), board, &league);
    }
    for (const char* page : {"index.html", "league.html"}) {
        HtmlCheck check = checkHtml(web / page);
        EXPECT_EQ(check.exitCode, 0) << page << ":\n" << check.report;
    }

    BrowserReport report = openPage(web, "league", out);
    ASSERT_EQ(report.exitCode, 0) << report.out << report.err;
    std::vector<std::string> rows = report.values("row");
    ASSERT_EQ(rows.size(), 12u) << report.out;
    EXPECT_EQ(rows[0], "1\tAnn Lee\tThe Dice Pit\t25,000\t5/1\t3");
    EXPECT_EQ(rows[1], "2\tJ\xc3\xbcrgen M\xc3\xb6ller\tBoxcar BBS\t20,000\t4/0\t2");
    EXPECT_EQ(rows[2], "3\t<script>alert(1)</script>\t<b>Snake Eyes</b> & Co\t15,000\t3/1\t2");
    EXPECT_EQ(rows[3], "4\t&amp;\tThe Dice Pit\t12,500\t2/2\t4");
    EXPECT_EQ(rows[4], "5\tBo Diddley\tCaf\xc3\xa9 Dice\t10,000\t2/0\t1");
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(fields(rows[i])[0], std::to_string(i + 1));
    EXPECT_EQ(report.values("champion"),
              (std::vector<std::string>{"2026-04\tAnn Lee\tThe Dice Pit\t28,500",
                                        "2026-03\tZoe Ray\tBoxcar BBS\t31,000"}));
    EXPECT_EQ(report.value("scripts"), "0");
    EXPECT_EQ(report.value("dialogs"), "0");
    std::string dom = test::readFile(report.value("dom"));
    EXPECT_EQ(lowerAscii(dom).find("<script"), std::string::npos);
    EXPECT_EQ(lowerAscii(dom).find("<b>"), std::string::npos);
    expectNoHorizontalScroll(report, out, "league");
}

}  // namespace
}  // namespace ehoardy::test
