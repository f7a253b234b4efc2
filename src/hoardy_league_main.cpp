// The entry of hoardy-league, the sysop's league tool: one command of its table a run, on the
// game folder it is started in, each step on the league under the league's lock.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/ConfigSettings.h"
#include "files/Exchange.h"
#include "files/LeagueBackup.h"
#include "files/LeagueInspection.h"
#include "files/LeagueKey.h"
#include "files/LeagueSettingsFile.h"
#include "files/LeagueStandingsFile.h"
#include "files/PlayerFileEdits.h"
#include "files/ToolRun.h"
#include "files/WebPageFiles.h"
#include "platform/LocaleCharset.h"
#include "platform/ProgramEnd.h"
#include "platform/RunEnd.h"
#include "platform/ScreenlessPlatformFactory.h"
#include "platform/Signals.h"
#include "platform/StandardStreams.h"
#include "platform/SystemLog.h"
#include "rules/Base64.h"
#include "rules/LeagueCheck.h"
#include "rules/LeagueListing.h"
#include "rules/PlayerListing.h"
#include "rules/ToolCommandLine.h"
#include "shared/CodePage437.h"
#include "shared/ProgramVersion.h"
#include "shared/Text.h"

using namespace ehoardy;

namespace {

constexpr const char* programName = "hoardy-league";

// The exit status of the tool: done; refused, a failed step or damage found; a command line it
// does not know.
constexpr int done = 0;
constexpr int refused = 1;
constexpr int unknownCommandLine = 2;

void print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// One line on standard error, after the program's name.
void say(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", programName, line.c_str());
}

// ---- The commands: each runs its steps on the run and returns the exit status. ----

// The tables for a person in the characters of the sysop's terminal.
rules::ListingCharset terminalCharset() {
    return namesUtf8(platform::localeCharacterSet()) ? rules::ListingCharset::utf8
                                                     : rules::ListingCharset::asStored;
}

int players(files::ToolRun& run, const rules::CommandMatch& match) {
    run.playerFile.loadRankingReadOnly(run.league);
    const rules::Ranking& ranking = run.league.ranking;
    int count = run.league.playerCount;
    print(match.has("--tsv") ? rules::playersTsv(ranking, count)
                             : rules::playersTable(ranking, count, terminalCharset()));
    return done;
}

std::string quoted(const std::string& name) {
    return "\"" + rules::listedText(name) + "\"";
}

// What a rename or a removal that was refused says.
int refusedEdit(const files::PlayerEdit& edit) {
    using Outcome = files::PlayerEdit::Outcome;
    switch (edit.outcome) {
        case Outcome::done:
            return done;
        case Outcome::notFound:
            say(edit.before.empty()
                    ? "there is no record " + std::to_string(edit.recordNumber) + " in hoplayer.dta"
                    : "nobody called " + quoted(edit.before) + " has played this month");
            break;
        case Outcome::nameTaken:
            say(quoted(edit.after) + " has a record already: remove one of the two first");
            break;
        case Outcome::emptyName:
            say("the new name is empty once cleaned as a caller's name is");
            break;
    }
    return refused;
}

int renamePlayer(files::ToolRun& run, const rules::CommandMatch& match) {
    auto edit = files::renamePlayer(run.folder(), match.operands[0], match.operands[1]);
    if (edit.outcome != files::PlayerEdit::Outcome::done) return refusedEdit(edit);
    print(quoted(edit.before) + " is now " + quoted(edit.after) + ".\n");
    return done;
}

int removePlayer(files::ToolRun& run, const rules::CommandMatch& match) {
    auto edit = files::removePlayer(run.folder(), match.operands[0]);
    if (edit.outcome != files::PlayerEdit::Outcome::done) return refusedEdit(edit);
    print(quoted(edit.before) + " has left this month's league.\n");
    return done;
}

int removeRecord(files::ToolRun& run, const rules::CommandMatch& match) {
    auto number = wholeNumber(match.operands[0]);
    if (!number || *number < 1) {
        say("a record number is a whole number from 1: " + quoted(match.operands[0]));
        return refused;
    }
    auto edit = files::removeRecord(run.folder(), *number);
    if (edit.outcome != files::PlayerEdit::Outcome::done) return refusedEdit(edit);
    print("Record " + std::to_string(*number) + " (" + quoted(edit.before) +
          ") has left this month's league.\n");
    return done;
}

int checkLeague(files::ToolRun& run, const rules::CommandMatch& /*match*/) {
    auto faults = rules::leagueFaults(files::inspectLeague(run.folder()));
    for (const std::string& fault : faults)
        print(fault + "\n");
    if (faults.empty()) return done;
    say(std::to_string(faults.size()) + (faults.size() == 1 ? " fault" : " faults") +
        " in the league's files");
    return refused;
}

int backUp(files::ToolRun& run, const rules::CommandMatch& match) {
    const std::string& into = match.operands[0];
    auto backup = files::backUpLeague(run.folder(), into);
    if (backup.outcome == files::Backup::Outcome::intoGameFolder) {
        say(quoted(into) + " is the game folder itself: back it up into another folder");
        return refused;
    }
    std::string copied;
    for (const std::string& name : backup.copied)
        copied += " " + name;
    print("Copied into " + into + ":" + copied + ".\n");
    for (const std::string& name : backup.absent)
        print("No " + name + " in the league now: none in " + into + " either.\n");
    return done;
}

// `set games N` and `set makeups N`: line 5 or 6 of the configuration.
int setLine(files::ToolRun& run, const rules::CommandMatch& match, size_t line,
            const std::string& meaning) {
    auto value = wholeNumber(match.operands[0]);
    if (!value || *value < 0 || *value > 10) {
        say(meaning + " must be a whole number from 0 to 10, not " + quoted(match.operands[0]));
        return refused;
    }
    auto change = files::setConfigLine(run.folder(), line, std::to_string(*value));
    using Outcome = files::SettingChange::Outcome;
    if (change.outcome == Outcome::missing) {
        say("there is no hoconfig.dta in this folder: run the tool in the game folder");
        return refused;
    }
    if (change.outcome == Outcome::tooFewLines) {
        say("hoconfig.dta has fewer than the seven lines the door needs: write them first");
        return refused;
    }
    std::string told = meaning + ": " + std::to_string(*value);
    print(change.outcome == Outcome::unchanged ? told + " already.\n"
                                               : told + " (was " + quoted(change.before) + ").\n");
    return done;
}

int setGames(files::ToolRun& run, const rules::CommandMatch& match) {
    return setLine(run, match, 5, "Games a day");
}

int setMakeUps(files::ToolRun& run, const rules::CommandMatch& match) {
    return setLine(run, match, 6, "Make-up games a day");
}

// The league of boards: this board's key (made once), the scheduler's exchange, and the
// league's standings as this board last heard them.
int key(files::ToolRun& run, const rules::CommandMatch&) {
    files::KeyRead read = files::makeOrReadKey(run.folder());
    if (!read.key) {
        say(read.error);
        return refused;
    }
    platform::PublicSigningKey publicKey = read.key->publicKey();
    print(rules::base64Text(publicKey) + "\n");
    return done;
}

int exchange(files::ToolRun& run, const rules::CommandMatch&) {
    auto settings = files::readLeagueSettings(run.folder());
    if (!settings.value) {
        say(settings.error);
        return refused;
    }
    files::KeyRead read = files::readKey(run.folder());
    if (!read.key) {
        say(read.error);
        return refused;
    }
    files::runExchange(run.folder(), run.playerFile, run.league, run.platform.readClock(),
                       *settings.value, *read.key);
    return done;
}

int standings(files::ToolRun& run, const rules::CommandMatch& match) {
    auto settings = files::readLeagueSettings(run.folder());
    if (!settings.value) {
        say(settings.error);
        return refused;
    }
    rules::LeagueStandings heard =
        files::readLeagueStandings(run.folder()).value_or(rules::LeagueStandings{});
    print(match.has("--tsv")
              ? rules::leagueStandingsTsv(heard)
              : rules::leagueStandingsTable(settings.value->name, heard, terminalCharset()));
    return done;
}

// The standings pages in the folder DIR, which the web server serves: this board's, and the
// league of boards' when it is set up.
int web(files::ToolRun& run, const rules::CommandMatch& match) {
    const std::string& webFolder = match.operands.at(0);
    struct stat status {};
    if (::stat(webFolder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        say(webFolder + " is not a folder: make it first (the web server's folder for the pages)");
        return refused;
    }
    std::string trouble = files::makeWebPages(run.folder(), run.playerFile, run.league,
                                              rules::calendarDayOf(run.platform.date()), webFolder);
    if (!trouble.empty()) {
        say(trouble);
        return refused;
    }
    return done;
}

// The table of commands: a new command is a row here and a function above.
struct Command {
    rules::CommandSyntax syntax;
    int (*run)(files::ToolRun& run, const rules::CommandMatch& match);
};

const Command commands[] = {
    {{"players", "", "--tsv"}, players},
    {{"rename", "OLD NEW", ""}, renamePlayer},
    {{"remove --record", "N", ""}, removeRecord},
    {{"remove", "NAME", ""}, removePlayer},
    {{"check", "", ""}, checkLeague},
    {{"backup", "DIR", ""}, backUp},
    {{"set games", "N", ""}, setGames},
    {{"set makeups", "N", ""}, setMakeUps},
    {{"key", "", ""}, key},
    {{"exchange", "", ""}, exchange},
    {{"standings", "", "--tsv"}, standings},
    {{"web", "DIR", ""}, web},
};

void printUsage() {
    std::string usage = "Usage: " + std::string(programName) + " --version\n";
    for (const Command& command : commands)
        usage +=
            "       " + std::string(programName) + " " + rules::commandForm(command.syntax) + "\n";
    usage +=
        "Run it in the game folder. Exit status: 0 done; 1 refused, or damage found; 2 a\n"
        "command line it does not know.\n";
    std::fputs(usage.c_str(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
    platform::openClosedStandardStreams();
    // A write past the file-size limit or into a closed pipe fails as a step.
    platform::ignoreFileSizeAndPipeSignals();
    platform::keepRecordsOffStandardError();
    if (asksForVersion(argc, argv)) {
        std::puts(versionLine(programName).c_str());
        return done;
    }
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const Command* chosen = nullptr;
    rules::CommandMatch match;
    for (const Command& command : commands) {
        if (auto matched = rules::matchCommand(arguments, command.syntax)) {
            chosen = &command;
            match = std::move(*matched);
            break;
        }
    }
    if (chosen == nullptr) {
        printUsage();
        return unknownCommandLine;
    }

    auto choice = platform::makeScreenlessPlatform(platform::Environment::fromProcess());
    if (!choice.error.empty()) {
        say(choice.error);
        return unknownCommandLine;
    }
    platform::Platform& p = *choice.platform;
    return platform::runToTheEnd(p, [&] {
        files::ToolRun run(p);
        int status = done;
        try {
            status = chosen->run(run, match);
        } catch (const platform::RunEnd& end) {
            // The trap's fatal end comes after its log record (code 1); its own failures end
            // the run at once without one (code 0).
            say(run.failureLine(end.exitCode != 0));
            throw platform::RunEnd{refused};
        }
        // A reader that stopped early (`| head`) is no failure; a full disk under the output is.
        errno = 0;
        if ((std::fflush(stdout) != 0 || std::ferror(stdout) != 0) && errno != EPIPE) {
            say("the output could not be written");
            status = refused;
        }
        if (status != done) throw platform::RunEnd{status};
    });
}
