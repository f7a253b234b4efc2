// The standings pages written from a game folder's league: every player ranked as the high
// scores rank them with the days played from the player file, the hall of fame, each page
// valid HTML5 to the validator, and every page replaced whole with nothing left beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/HallOfFameFile.h"
#include "files/PlayerFile.h"
#include "files/WebPageFiles.h"
#include "rules/PlayerRecord.h"
#include "session/Run.h"
#include "shared/Text.h"
#include "support/HtmlCheck.h"
#include "support/LocalRun.h"
#include "support/PlayerFileBytes.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

namespace fs = std::filesystem;
using rules::PlayerRecord;

PlayerRecord player(const std::string& name, int32_t score, int won, int lost, int16_t days) {
    PlayerRecord r;
    r.name = name;
    r.name.resize(25, ' ');
    r.lastDate = "05-13-2026";
    r.monthScore = score;
    r.wonLost = won * 512 + lost;
    r.daysPlayed = days;
    return r;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class WebPageFiles : public ::testing::Test {
  protected:
    test::TempFolder folder_;
    std::unique_ptr<platform::script::ScriptedPlatform> platform_ = test::scriptedPlatform("");
    test::LocalRun run_{*platform_};
    fs::path web_ = folder_.file("www");

    void SetUp() override {
        fs::create_directory(web_);
        test::writeFile(files::playerFileName,
                        test::playerFileBytes({
                            player("Carl Jung", 1500, 1, 1, 2),
                            player("<script>alert(1)</script>", 12500, 3, 1, 4),
                            player("&amp;", 1500, 0, 0, 1),  // ties with Carl, joined later
                            player("J\x81rgen", 700, 0, 2, 3),
                        }));
        test::writeFile(files::hallOfFameName,
                        "\"3\",\"Zoe Ray\",\"500\"\r\n"
                        "\"4\",\"Dora Hale\",\"10,500\"\r\n");
    }

    rules::BoardPageFacts facts() {
        return files::readBoardPageFacts(run_.folder(), run_.playerFile, run_.league,
                                         {2026, 5, 14});
    }
};

TEST_F(WebPageFiles, ThePlayersRankedWithTheirDaysAndTheHallOfFame) {
    rules::BoardPageFacts board = facts();
    ASSERT_EQ(board.standings.size(), 4u);
    struct Expected {
        std::string name;
        int32_t score;
        int won, lost, days;
    };
    const Expected expected[] = {
        {"<script>alert(1)</script>", 12500, 3, 1, 4},
        {"Carl Jung", 1500, 1, 1, 2},
        {"&amp;", 1500, 0, 0, 1},
        {"J\x81rgen", 700, 0, 2, 3},
    };
    for (size_t i = 0; i < board.standings.size(); ++i) {
        const rules::BoardStanding& s = board.standings[i];
        EXPECT_EQ(s.rank, static_cast<int>(i + 1));
        EXPECT_EQ(trimRight(s.name), expected[i].name);
        EXPECT_EQ(s.score, expected[i].score);
        EXPECT_EQ(s.won, expected[i].won);
        EXPECT_EQ(s.lost, expected[i].lost);
        EXPECT_EQ(s.days, expected[i].days);
        EXPECT_EQ(s.lastDate, "05-13-2026");
    }
    ASSERT_EQ(board.hallOfFame.size(), 2u);
    EXPECT_EQ(board.hallOfFame.back().champion, "Dora Hale");
}

TEST_F(WebPageFiles, EachPageIsValidAndReplacedWhole) {
    rules::BoardPageFacts board = facts();
    rules::LeaguePageFacts league;
    league.leagueName = "Dice Net League";
    league.standings = {{1, "<b>Bold</b>", "The Dice Pit", 900, 1, 0, 1}};
    league.champions = {{"2026-04", "Dora Hale", "Boxcar & Co", "10,500"}};
    league.madeOn = board.madeOn;
    for (const rules::LeaguePageFacts* leagueFacts :
         {static_cast<rules::LeaguePageFacts*>(nullptr), &league}) {
        board.linksLeaguePage = leagueFacts != nullptr;
        // An older page is there already, as the web server serves it.
        test::writeFile((web_ / "index.html").string(), "old");
        files::writeWebPages(run_.folder(), web_.string(), board, leagueFacts);
        std::vector<std::string> written = {"hoardy.css", "index.html"};
        if (leagueFacts) written.push_back("league.html");
        EXPECT_EQ(namesIn(web_), written) << "no temporary file left beside the pages";
        for (const std::string& name : written) {
            if (name == "hoardy.css") continue;
            test::HtmlCheck check = test::checkHtml(web_ / name);
            ASSERT_NE(check.exitCode, -1) << "the validator tidy is not installed";
            EXPECT_EQ(check.exitCode, 0) << name << ":\n" << check.report;
        }
        EXPECT_EQ(test::readFile((web_ / "index.html").string()), rules::boardPageText(board));
        EXPECT_EQ(test::readFile((web_ / "hoardy.css").string()), rules::webStylesheetText());
    }
}

}  // namespace
}  // namespace ehoardy
