// Writing the top-ten bulletins.
#include "files/BulletinFiles.h"

#include <string>

#include "files/LeagueLock.h"
#include "rules/Bulletin.h"

namespace ehoardy::files {

void writeBulletins(Folder folder, PlayerFile& players, rules::League& league,
                    const rules::Config& config) {
    struct Pass {
        const std::string& path;
        int emulation;
    };
    const Pass passes[] = {{config.ansiBulletinPath(), 1}, {config.avatarBulletinPath(), 2}};
    // Under the league's lock, so that a node's bulletins never replace those of standings
    // booked after its ranking.
    underLeagueLock(folder, Section::bulletins, [&] {
        players.rankHeld(league);
        for (const Pass& pass : passes) {
            // A path that names a device (/dev/null) is the sysop's way to have no such
            // bulletin.
            if (platform::Files::namesDevice(pass.path)) continue;
            folder.guarded(Section::bulletins, [&] {
                folder.files.replace(pass.path,
                                     rules::bulletinText(league.ranking, league.playerCount,
                                                         league.newestEntry, pass.emulation));
            });
        }
    });
}

}  // namespace ehoardy::files
