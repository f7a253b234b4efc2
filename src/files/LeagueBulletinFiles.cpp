// The league's bulletins written.
#include "files/LeagueBulletinFiles.h"

#include <string>

#include "files/ExchangeFiles.h"
#include "rules/LeagueBulletin.h"

namespace ehoardy::files {

void writeLeagueBulletins(Folder folder, const rules::LeagueConfig& config,
                          const rules::LeagueStandings& standings) {
    struct Bulletin {
        const std::string& path;
        rules::BulletinForm form;
    };
    const Bulletin bulletins[] = {{config.ansiBulletin, rules::BulletinForm::ansi},
                                  {config.avatarBulletin, rules::BulletinForm::avatar},
                                  {config.textBulletin, rules::BulletinForm::plain}};
    for (const Bulletin& bulletin : bulletins) {
        if (bulletin.path.empty()) continue;
        std::string text = rules::leagueBulletinText(config.name, standings, bulletin.form);
        if (readIfPresent(folder, Section::leagueBulletins, bulletin.path) == text) continue;
        keep(folder, Section::leagueBulletins, bulletin.path, text);
    }
}

}  // namespace ehoardy::files
