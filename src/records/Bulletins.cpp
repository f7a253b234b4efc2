// Writing the top-ten bulletins.
#include "records/Bulletins.h"

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "records/PlayerFile.h"
#include "rules/Bulletin.h"

namespace ehoardy::records {

void writeBulletins(control::Run& run) {
    loadRanking(run);
    struct Pass {
        const std::string& path;
        int emulation;
    };
    const Pass passes[] = {{run.config.ansiBulletinPath(), 1},
                           {run.config.avatarBulletinPath(), 2}};
    for (const Pass& pass : passes) {
        control::guarded(run, 400, [&] {
            platform::File file = run.files.create(pass.path);
            file.write(rules::bulletinText(run.league.ranking, run.league.playerCount,
                                           run.league.newestEntry, pass.emulation));
        });
    }
}

}  // namespace ehoardy::records
