// Fuzz target of the configuration "hoconfig.dta": whatever its seven lines hold, the games a
// day and the make-up games lie in 0 to 10 after the bounds, the other lines stay as read, and
// ten make-up games a day end the offer.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzChecks.h"
#include "rules/Config.h"
#include "rules/DayCounters.h"
#include "rules/PlayerRecord.h"
#include "shared/Text.h"

namespace {

using namespace ehoardy;
using ehoardy::fuzz::check;

bool inBounds(const std::string& text) {
    double value = numericValue(text);
    return value >= 0 && value <= 10;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto lines = fuzz::firstLines(fuzz::asText(data, size), rules::Config::lineCount);
    if (!lines) return 0;  // read past the end of the file
    rules::Config config =
        rules::parseConfig(std::span<const std::string, rules::Config::lineCount>(*lines));

    check(inBounds(config.gamesPerDay()), "the games a day outside 0 to 10");
    check(inBounds(config.makeUpAllowance()), "the make-up games outside 0 to 10");
    int games = config.gamesAllowed();
    check(games >= 0 && games <= 10, "the games allowed outside 0 to 10");
    for (size_t line : {0, 1, 2, 3, 6})
        check(config.lines[line] == (*lines)[line], "a line without bounds changed");
    const std::string& readGames = (*lines)[4];
    const std::string& readMakeUps = (*lines)[5];
    check(config.gamesPerDay() == readGames || config.gamesPerDay() == "1" ||
              config.gamesPerDay() == "10",
          "the games a day bounded to another text than 1 or 10");
    check(config.makeUpAllowance() == readMakeUps || config.makeUpAllowance() == "0" ||
              config.makeUpAllowance() == "10",
          "the make-up games bounded to another text than 0 or 10");

    // However large the allowance was made, ten make-up games a day end the offer.
    rules::PlayerRecord record;
    record.makeUpsToday = 10;
    check(!rules::makeUpOffered(record, config), "a make-up game offered after ten of them");
    return 0;
}
