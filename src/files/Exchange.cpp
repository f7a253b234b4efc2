// The exchange's one step.
#include "files/Exchange.h"

#include <string>

#include "files/ExchangeFiles.h"
#include "files/LeagueBulletinFiles.h"
#include "files/LeagueStandingsFile.h"
#include "files/MonthTables.h"
#include "files/OwnStandings.h"
#include "files/Sending.h"
#include "rules/LeagueFile.h"
#include "rules/LeagueFileName.h"
#include "rules/LeagueMonths.h"
#include "rules/LeagueTable.h"

namespace ehoardy::files {

namespace {

// A board takes the coordinator's files: the league's standings last heard.
class BoardsTaken : public TakenFiles {
  public:
    explicit BoardsTaken(Folder folder) : folder_(folder) {}
    std::optional<uint32_t> lastSequence(const rules::FtnAddress&) override {
        auto kept = heard();
        if (!kept) return std::nullopt;
        return rules::sequenceOf(*kept);
    }
    bool sameAsLast(const rules::FtnAddress&, std::string_view bytes) override {
        auto kept = heard();
        return kept && *kept == bytes;
    }
    void keep(const rules::FileHeader&, std::string_view bytes) override {
        files::keep(folder_, Section::inbound, exchange_files::leagueFile, bytes);
    }

  private:
    std::optional<std::string> heard() {
        return readIfPresent(folder_, Section::inbound, exchange_files::leagueFile);
    }
    Folder folder_;
};

// The coordinator takes the boards' files into its month tables.
class CoordinatorsTaken : public TakenFiles {
  public:
    explicit CoordinatorsTaken(MonthTables& tables) : tables_(tables) {}
    std::optional<uint32_t> lastSequence(const rules::FtnAddress& sender) override {
        return tables_.lastSequence(sender);
    }
    bool sameAsLast(const rules::FtnAddress& sender, std::string_view bytes) override {
        return tables_.sameAsLast(sender, bytes);
    }
    void keep(const rules::FileHeader& header, std::string_view bytes) override {
        tables_.keep(header, bytes);
    }

  private:
    MonthTables& tables_;
};

void count(ExchangeOutcome& outcome, Sent sent) {
    if (sent == Sent::listed) ++outcome.listed;
    if (sent == Sent::mailerBusy) ++outcome.mailerBusy;
}

void exchangeAsBoard(Folder folder, PlayerFile& players, rules::League& league,
                     const platform::ClockReading& now, const rules::LeagueConfig& config,
                     const platform::SigningSeed& key, ExchangeOutcome& outcome) {
    BoardsTaken taken(folder);
    outcome.inbound = takeIn(folder, config, now, taken);

    rules::BoardStandings own =
        readOwnStandings(folder, players, league, config, calendarDateOf(now));
    std::string file =
        keptOrRenewed(folder, exchange_files::boardFile, rules::boardFileBody(own), key);
    uint32_t sequence = rules::sequenceOf(file);
    rules::ListedSequences listed = readListed(folder);
    count(outcome, sendFile(folder, config, config.coordinator,
                            rules::leagueFileName(config.number, config.address, sequence), file,
                            sequence, listed));

    auto heard = readLeagueStandings(folder);
    rules::LeagueStandings standings;
    if (heard) standings = std::move(*heard);
    writeLeagueBulletins(folder, config, standings);
}

void exchangeAsCoordinator(Folder folder, PlayerFile& players, rules::League& league,
                           const platform::ClockReading& now, const rules::LeagueConfig& config,
                           const platform::SigningSeed& key, ExchangeOutcome& outcome) {
    const rules::CalendarDate today = calendarDateOf(now);
    MonthTables tables(folder);
    tables.load();
    CoordinatorsTaken taken(tables);
    outcome.inbound = takeIn(folder, config, now, taken);

    // Its own players go into the month tables as any board's do.
    rules::BoardStandings own = readOwnStandings(folder, players, league, config, today);
    std::string file =
        keptOrRenewed(folder, exchange_files::boardFile, rules::boardFileBody(own), key);
    rules::MonthStanding ownMonth = rules::monthStanding(own.header.month, today);
    bool tableTakesIt =
        ownMonth == rules::MonthStanding::current || ownMonth == rules::MonthStanding::open;
    if (tableTakesIt && !tables.sameAsLast(config.address, file)) {
        own.header.sequence = rules::sequenceOf(file);
        tables.keep(own.header, file);
    }

    tables.makeClosedMonthsFinal(config, key, today);
    std::vector<rules::Champion> champions = tables.champions();
    const rules::YearMonth thisMonth = rules::monthOf(today);
    // Last month's leader is its champion from the month's turn, a late board's file within
    // the week of grace changing it still.
    if (rules::monthStanding(thisMonth.previous(), today) == rules::MonthStanding::open) {
        rules::LeagueStandings last =
            tables.tableOf({config.number, config.address, thisMonth.previous(), 0}, {});
        if (auto champion = rules::championOf(last))
            champions = rules::withChampion(std::move(champions), *champion);
    }
    rules::LeagueStandings table =
        tables.tableOf({config.number, config.address, thisMonth, 0}, std::move(champions));
    std::string leagueBytes =
        keptOrRenewed(folder, exchange_files::leagueFile, rules::leagueFileBody(table), key);
    uint32_t sequence = rules::sequenceOf(leagueBytes);
    std::string name = rules::leagueFileName(config.number, config.address, sequence);
    rules::ListedSequences listed = readListed(folder);
    for (const rules::RosterEntry& board : config.roster)
        count(outcome,
              sendFile(folder, config, board.address, name, leagueBytes, sequence, listed));

    writeLeagueBulletins(folder, config, table);
}

}  // namespace

ExchangeOutcome runExchange(Folder folder, PlayerFile& players, rules::League& league,
                            const platform::ClockReading& now, const rules::LeagueConfig& config,
                            const platform::SigningSeed& key) {
    platform::FileLock lock = folder.guarded(Section::exchangeLock, [&] {
        folder.files.makeFolders(exchange_files::folder);
        return folder.files.lock(exchange_files::lock);
    });
    // What a crash left half made: the temporary files of replacements that never ended.
    platform::Files::removeLeftoversIn(exchange_files::folder);
    for (const std::string* bulletin :
         {&config.ansiBulletin, &config.avatarBulletin, &config.textBulletin})
        if (!bulletin->empty()) platform::Files::removeLeftovers(*bulletin);
    ExchangeOutcome outcome;
    if (config.coordinates())
        exchangeAsCoordinator(folder, players, league, now, config, key, outcome);
    else
        exchangeAsBoard(folder, players, league, now, config, key, outcome);
    return outcome;
}

}  // namespace ehoardy::files
