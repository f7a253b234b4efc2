// Merging the boards' standings into the league's table.
#include "rules/LeagueTable.h"

#include <algorithm>
#include <cstdint>

#include "rules/Ranking.h"

namespace ehoardy::rules {

LeagueStandings leagueTable(const FileHeader& header, std::span<const BoardStandings* const> boards,
                            std::vector<Champion> champions) {
    std::vector<const BoardStandings*> byAddress(boards.begin(), boards.end());
    std::stable_sort(byAddress.begin(), byAddress.end(),
                     [](const BoardStandings* a, const BoardStandings* b) {
                         return a->header.sender < b->header.sender;
                     });
    LeagueStandings table;
    table.header = header;
    table.champions = std::move(champions);
    size_t players = 0;
    for (const BoardStandings* board : byAddress)
        players += board->players.size();
    // The players are ordered by reference and copied once, in rank order: the table's names
    // then lie in memory in the order every later pass (the file, the pages) reads them.
    struct Merged {
        uint32_t board;
        const LeaguePlayer* player;
    };
    std::vector<Merged> merged;
    std::vector<uint32_t> keys;
    merged.reserve(players);
    keys.reserve(players);
    table.boards.reserve(byAddress.size());
    for (const BoardStandings* board : byAddress) {
        auto index = static_cast<uint32_t>(table.boards.size());
        table.boards.push_back({board->header.sender, board->boardName});
        for (const LeaguePlayer& player : board->players) {
            merged.push_back({index, &player});
            keys.push_back(scoreSortKey(player.score));
        }
    }
    std::vector<uint32_t> order;
    std::vector<uint32_t> spare;
    orderByKey(keys, order, spare);
    // Rank order visits the boards' players at random: each player is fetched some places
    // ahead, and its name once the player is in, so that the copy does not wait on memory.
    constexpr size_t playersAhead = 16;
    constexpr size_t namesAhead = 8;
    table.players.reserve(players);
    for (size_t i = 0; i < order.size(); ++i) {
        if (i + playersAhead < order.size())
            __builtin_prefetch(merged[order[i + playersAhead]].player);
        if (i + namesAhead < order.size())
            __builtin_prefetch(merged[order[i + namesAhead]].player->name.data());
        const Merged& next = merged[order[i]];
        table.players.push_back({next.board, *next.player});
    }
    return table;
}

std::optional<Champion> championOf(const LeagueStandings& table) {
    if (table.players.empty()) return std::nullopt;
    const LeagueEntry& leader = table.players.front();
    std::string board =
        leader.board < table.boards.size() ? table.boards[leader.board].name : std::string();
    return Champion{table.header.month, leader.player.name, board, leader.player.score};
}

std::vector<Champion> withChampion(std::vector<Champion> champions, const Champion& champion) {
    std::erase_if(champions, [&](const Champion& c) { return c.month == champion.month; });
    auto place = std::find_if(champions.begin(), champions.end(),
                              [&](const Champion& c) { return c.month > champion.month; });
    champions.insert(place, champion);
    if (champions.size() > keptChampions)
        champions.erase(champions.begin(),
                        champions.begin() + static_cast<long>(champions.size() - keptChampions));
    return champions;
}

}  // namespace ehoardy::rules
