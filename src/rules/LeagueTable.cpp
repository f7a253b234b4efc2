// Merging the boards' standings into the league's table.
#include "rules/LeagueTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace ehoardy::rules {

namespace {

// The indices of `scores` ordered by score, highest first, equal scores in index order: a
// least-significant-byte-first radix sort of 32-bit keys, a byte at a time; a byte that is the
// same in every key is passed over.
std::vector<uint32_t> orderByScore(const std::vector<int32_t>& scores) {
    const size_t n = scores.size();
    std::vector<uint32_t> keys(n);
    for (size_t i = 0; i < n; ++i)
        keys[i] = static_cast<uint32_t>(int64_t{std::numeric_limits<int32_t>::max()} - scores[i]);
    std::vector<uint32_t> order(n);
    std::vector<uint32_t> spare(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = static_cast<uint32_t>(i);
    for (int shift = 0; shift < 32; shift += 8) {
        std::array<uint32_t, 257> starts{};
        for (uint32_t key : keys)
            ++starts[((key >> shift) & 0xff) + 1];
        if (std::any_of(starts.begin() + 1, starts.end(), [&](uint32_t c) { return c == n; }))
            continue;
        for (size_t b = 1; b < starts.size(); ++b)
            starts[b] += starts[b - 1];
        for (uint32_t index : order)
            spare[starts[(keys[index] >> shift) & 0xff]++] = index;
        order.swap(spare);
    }
    return order;
}

}  // namespace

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
    std::vector<LeagueEntry> merged;
    std::vector<int32_t> scores;
    merged.reserve(players);
    scores.reserve(players);
    table.boards.reserve(byAddress.size());
    for (const BoardStandings* board : byAddress) {
        auto index = static_cast<uint32_t>(table.boards.size());
        table.boards.push_back({board->header.sender, board->boardName});
        for (const LeaguePlayer& player : board->players) {
            merged.push_back({index, player});
            scores.push_back(player.score);
        }
    }
    table.players.reserve(players);
    for (uint32_t index : orderByScore(scores))
        table.players.push_back(std::move(merged[index]));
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
