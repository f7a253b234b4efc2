// Sizing the ranking tables.
#include "records/Ranking.h"

namespace ehoardy::records {

void Ranking::resize(int count) {
    size_t entries = static_cast<size_t>(count < 1 ? 1 : count) + 1;
    names.assign(entries, "");
    scores.assign(entries, 0);
    dates.assign(entries, "");
    wonLost.assign(entries, 0);
}

}  // namespace ehoardy::records
