// The exchange's files backed up.
#include "files/ExchangeBackup.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "files/ExchangeFiles.h"
#include "files/LeagueKey.h"
#include "files/LeagueSettingsFile.h"

namespace ehoardy::files {

std::vector<ExchangeCopy> readExchangeForBackup(Folder folder, Section section) {
    std::vector<ExchangeCopy> copies;
    if (!platform::Files::nameTaken(leagueSettingsName)) return copies;
    auto add = [&](const std::string& name, bool secret) {
        if (auto bytes = readIfPresent(folder, section, name))
            copies.push_back({name, std::move(*bytes), secret});
    };
    add(leagueSettingsName, false);
    add(leagueKeyName, true);
    if (!platform::Files::nameTaken(exchange_files::folder)) return copies;
    platform::FileLock lock =
        folder.guarded(section, [&] { return folder.files.lock(exchange_files::lock); });
    for (const char* name : {exchange_files::boardFile, exchange_files::leagueFile,
                             exchange_files::listed, exchange_files::championsFile})
        add(name, false);
    if (!platform::Files::nameTaken(exchange_files::months)) return copies;
    std::vector<std::string> tables = folder.guarded(
        section, [&] { return folder.files.regularFilesIn(exchange_files::months); });
    for (const std::string& month :
         folder.guarded(section, [&] { return folder.files.foldersIn(exchange_files::months); })) {
        std::string monthFolder = std::string(exchange_files::months) + "/" + month;
        for (const std::string& file :
             folder.guarded(section, [&] { return folder.files.regularFilesIn(monthFolder); }))
            tables.push_back(month + "/" + file);
    }
    std::sort(tables.begin(), tables.end());
    for (const std::string& table : tables)
        if (table.ends_with(".hlg")) add(std::string(exchange_files::months) + "/" + table, false);
    return copies;
}

std::vector<std::string> writeExchangeBackup(Folder folder, Section section,
                                             const std::string& into,
                                             const std::vector<ExchangeCopy>& copies) {
    namespace fs = std::filesystem;
    std::vector<std::string> copied;
    std::set<std::string> kept;
    for (const ExchangeCopy& copy : copies) {
        std::string path = into + "/" + copy.name;
        folder.guarded(section, [&] {
            folder.files.makeFolders(fs::path(path).parent_path().string());
            if (copy.secret)
                folder.files.replacePrivate(path, copy.bytes);
            else
                folder.files.replace(path, copy.bytes);
        });
        copied.push_back(copy.name);
        kept.insert(copy.name);
    }
    for (const char* name : {leagueSettingsName, leagueKeyName})
        if (!kept.contains(name))
            folder.guarded(section, [&] { folder.files.removeIfPresent(into + "/" + name); });
    // What an older backup holds under exchange/, found folder by folder.
    std::vector<std::string> stale;
    std::vector<std::string> folders = {std::string(exchange_files::folder)};
    while (!folders.empty()) {
        std::string at = folders.back();
        folders.pop_back();
        if (platform::Files::kindAt(into + "/" + at) != platform::Files::NameKind::folder) continue;
        for (const std::string& file :
             folder.guarded(section, [&] { return folder.files.regularFilesIn(into + "/" + at); }))
            if (!kept.contains(at + "/" + file)) stale.push_back(into + "/" + at + "/" + file);
        for (const std::string& inner :
             folder.guarded(section, [&] { return folder.files.foldersIn(into + "/" + at); }))
            folders.push_back(at + "/" + inner);
    }
    for (const std::string& path : stale)
        folder.guarded(section, [&] { folder.files.removeIfPresent(path); });
    return copied;
}

}  // namespace ehoardy::files
