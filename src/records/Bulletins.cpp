// Writing the top-ten bulletins.
#include "records/Bulletins.h"

#include <algorithm>

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "records/PlayerFile.h"
#include "records/Standings.h"
#include "rules/CallerInfo.h"
#include "rules/TerminalCodes.h"

namespace ehoardy::records {

namespace {
constexpr int listedPlayers = 10;
}

std::string bulletinText(const control::Run& run, int emulation) {
    using rules::colorCodeOf;
    using rules::cursorCodeOf;
    std::string text;
    auto line = [&](const std::string& content) { text += content + "\r\n"; };
    // Every field copied in comes from a file outside programs may write (names and dates
    // from the player file, the champion and the score from the hall of fame): a control
    // character would send codes to every caller who reads the bulletin, so it is written as
    // a blank.
    auto safe = [](std::string_view field) { return rules::withoutControlCharacters(field); };

    line(emulation == 1 ? run.ansiIntroducer + "2J" : std::string(1, '\f'));
    line(cursorCodeOf(emulation, 1, 31) + colorCodeOf(emulation, 1, 7, 0, 0) +
         "--* H O A R D Y *--" + cursorCodeOf(emulation, 2, 37) +
         colorCodeOf(emulation, 0, 3, 0, 0) + "Top Ten");
    const rules::HallOfFameEntry& champion = run.newestEntry;
    line(cursorCodeOf(emulation, 4, 30) + colorCodeOf(emulation, 0, 3, 0, 0) +
         "Last Month's Champion" +
         cursorCodeOf(emulation, 5, championColumn(champion.champion, champion.scoreText)) +
         colorCodeOf(emulation, 1, 3, 0, 0) + safe(champion.champion) + " - " +
         safe(champion.scoreText));
    line(cursorCodeOf(emulation, 8, 49) + colorCodeOf(emulation, 1, 7, 0, 0) + standingsHeader +
         cursorCodeOf(emulation, 9, 2) + standingsColumns);
    for (int row : {7, 10, 21})
        line(cursorCodeOf(emulation, row, 2) + colorCodeOf(emulation, 0, 3, 0, 0) +
             std::string(78, '\xC4'));
    int players = std::min(static_cast<int>(run.playerCount), listedPlayers);
    // Only the name and the date of a player line come from the file; the rank and the
    // numbers around them hold no control character, so the line is cleaned whole.
    for (int rank = 1; rank <= players; ++rank)
        line(cursorCodeOf(emulation, 10 + rank, 2) + colorCodeOf(emulation, 1, 3, 0, 0) +
             safe(standingsFirstPiece(run.ranking, rank)) + cursorCodeOf(emulation, 10 + rank, 47) +
             safe(standingsSecondPiece(run.ranking, rank)));
    line(cursorCodeOf(emulation, 21, 1));
    return text;
}

void writeBulletins(control::Run& run) {
    loadRanking(run);
    int16_t kept = run.caller.emulation;
    struct Pass {
        const std::string& path;
        int16_t emulation;
    };
    const Pass passes[] = {{run.config.ansiBulletinPath(), 1},
                           {run.config.avatarBulletinPath(), 2}};
    for (const Pass& pass : passes) {
        run.caller.emulation = pass.emulation;
        control::guarded(run, 400, [&] {
            platform::File file = run.files.create(pass.path);
            file.write(bulletinText(run, run.caller.emulation));
        });
    }
    run.caller.emulation = kept;
}

}  // namespace ehoardy::records
