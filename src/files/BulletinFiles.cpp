// Writing the top-ten bulletins.
#include "files/BulletinFiles.h"

#include <string>

#include "rules/Bulletin.h"

namespace ehoardy::files {

void writeBulletins(Folder folder, PlayerFile& players, rules::League& league,
                    const rules::Config& config) {
    players.loadRanking(league);
    struct Pass {
        const std::string& path;
        int emulation;
    };
    const Pass passes[] = {{config.ansiBulletinPath(), 1}, {config.avatarBulletinPath(), 2}};
    for (const Pass& pass : passes) {
        folder.guarded(Section::bulletins, [&] {
            platform::File file = folder.files.create(pass.path);
            file.write(rules::bulletinText(league.ranking, league.playerCount, league.newestEntry,
                                           pass.emulation));
        });
    }
}

}  // namespace ehoardy::files
