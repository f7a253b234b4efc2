// The entry of hoardy-league, the sysop's league tool: one command of its table a run, on the
// game folder it is started in, each step on the league under the league's lock.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/ToolRun.h"
#include "files/WebPageFiles.h"
#include "platform/ProgramEnd.h"
#include "platform/RunEnd.h"
#include "platform/ScreenlessPlatformFactory.h"
#include "platform/Signals.h"
#include "platform/StandardStreams.h"
#include "rules/PlayerListing.h"
#include "rules/ToolCommandLine.h"
#include "shared/ProgramVersion.h"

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

int players(files::ToolRun& run, const rules::CommandMatch& match) {
    run.playerFile.loadRankingReadOnly(run.league);
    const rules::Ranking& ranking = run.league.ranking;
    int count = run.league.playerCount;
    print(match.has("--tsv") ? rules::playersTsv(ranking, count)
                             : rules::playersTable(ranking, count));
    return done;
}

// The standings pages in the folder DIR, which the web server serves: this board's, and the
// league of boards' when it is set up.
int web(files::ToolRun& run, const rules::CommandMatch& match) {
    const std::string& webFolder = match.operands.at(0);
    std::error_code error;
    if (!std::filesystem::is_directory(webFolder, error)) {
        say(webFolder + " is not a folder: make it first (the web server's folder for the pages)");
        return refused;
    }
    rules::BoardPageFacts board = files::readBoardPageFacts(
        run.folder(), run.playerFile, run.league, rules::calendarDayOf(run.platform.date()));
    files::writeWebPages(run.folder(), webFolder, board, nullptr);
    return done;
}

// The table of commands: a new command is a row here and a function above.
struct Command {
    rules::CommandSyntax syntax;
    int (*run)(files::ToolRun& run, const rules::CommandMatch& match);
};

const Command commands[] = {
    {{"players", "", "--tsv"}, players},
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
