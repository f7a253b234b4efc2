// The faults of a league's files, in words a sysop understands.
#include "rules/LeagueCheck.h"

#include "rules/LeagueFile.h"

#include <array>
#include <chrono>
#include <string_view>
#include <unordered_map>

#include "rules/Config.h"
#include "rules/HallOfFame.h"
#include "rules/PlayerRecord.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

using State = InspectedFile::State;

// Turns the bytes and states that were read from a league's files into sentences for the sysop; it
// opens and changes nothing itself. The whole check goes file by file: the state at the name is
// judged first, and the content is examined only where a regular file was read. The content checks
// then collect their faults rather than stopping at the first, so one run can report several. The
// leftover copy of a month's change is judged last of the game's own files because its meaning
// depends on the player file and the hall of fame.
constexpr const char* playerFile = "hoplayer.dta";
constexpr const char* hallOfFame = "hoardy.hof";
constexpr const char* configuration = "hoconfig.dta";
constexpr const char* rolloverCopy = "hoardy.tmp";
constexpr size_t mostPlayers = 32767;

// A stored text in quotes, each control character as <n>, so that the line stays one line.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // A plain char may be signed, and an accented letter's byte would then be negative and
        // pass for a control character below 32.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127)
            out += "<" + std::to_string(byte) + ">";
        else
            out += c;
    }
    return out + "\"";
}

// The same test as in quoted, so whatever is reported here shows up as <n> in the quoted name.
bool hasControlCharacter(std::string_view text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) return true;
    }
    return false;
}

std::string countText(size_t count, const char* one, const char* many) {
    // Only exactly 1 takes the singular: 0 gives "0 records".
    return formatThousands(static_cast<int64_t>(count)) + " " + (count == 1 ? one : many);
}

// What stands at a league file's name instead of the file, or why it cannot be read; empty
// when it is a file that was read (or is missing).
std::string stateFault(const char* name, const InspectedFile& file) {
    // A missing file gives no fault here, because whether that matters differs from file to file;
    // callers that care test for it themselves.
    switch (file.state) {
        case State::missing:
        case State::file:
            return {};
        case State::link:
            return std::string(name) +
                   " is a symbolic link: the door refuses to follow it there (error 75). Put "
                   "the file itself in its place.";
        case State::folder:
            return std::string(name) + " is a folder: the door cannot use it (error 75). " +
                   "Move the folder away and put the file there.";
        case State::other:
            return std::string(name) + " is a device or a pipe, not a file: the door cannot " +
                   "use it. Remove it and put the file there.";
        case State::unreadable:
            return std::string(name) + " cannot be read (" + file.why + "): the door fails " +
                   "on it too. Give the board's user read and write access to it.";
    }
    return {};
}

// The pointer must have a whole record's bytes behind it, which the caller ensures by stepping
// through whole records only.
bool allNul(const uint8_t* record) {
    for (size_t i = 0; i < PlayerRecord::bytes; ++i)
        if (record[i] != 0) return false;
    return true;
}

// Takes month-day-year with two dashes and a four-digit year, and wants a day that exists:
// 02-29-1996 passes, 02-29-1995 and 02-30-1996 do not.
bool isDate(std::string_view text) {
    if (text.size() != PlayerRecord::dateWidth || text[2] != '-' || text[5] != '-') return false;
    auto number = [&](size_t at, size_t length) { return wholeNumber(text.substr(at, length)); };
    // This must come before the date is built: the numbers below are taken from their optionals
    // without a test, and digits in these places are what makes that possible.
    for (size_t at : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[at] < '0' || text[at] > '9') return false;
    std::chrono::year_month_day date{std::chrono::year{*number(6, 4)},
                                     std::chrono::month{static_cast<unsigned>(*number(0, 2))},
                                     std::chrono::day{static_cast<unsigned>(*number(3, 2))}};
    return date.ok();
}

// The fields of a record that the door's own writes never give it.
std::vector<std::string> fieldsOutOfRange(const PlayerRecord& r) {
    std::vector<std::string> found;
    std::string name = trimRight(r.name);
    if (name.empty()) found.push_back("no name");
    if (hasControlCharacter(r.name)) found.push_back("control characters in its name");
    // A date field of blanks only is accepted as no date; anything else has to be a real day.
    if (r.lastDate != std::string(PlayerRecord::dateWidth, ' ') && !isDate(r.lastDate))
        found.push_back("the date " + quoted(r.lastDate));
    if (r.monthScore < 0) found.push_back("a score of " + formatThousands(r.monthScore));
    // A negative mask has its highest bit set, one beyond the 31 days a month can have.
    if (r.daysMask < 0) found.push_back("day 32 marked as played");
    if (r.daysPlayed < 0 || r.daysPlayed > 31)
        found.push_back(std::to_string(r.daysPlayed) + " days played");
    if (r.gamesToday < 0) found.push_back(std::to_string(r.gamesToday) + " games today");
    if (r.makeUpsToday < 0 || r.makeUpsToday > 10)
        found.push_back(std::to_string(r.makeUpsToday) + " make-up games today");
    if (r.wonLost < 0) found.push_back("games won and lost of " + std::to_string(r.wonLost));
    return found;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    // The last part is joined with " and ", the ones between with commas: three parts give "a, b
    // and c", two give "a and b", one stands alone.
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

// The number is the record's place counted from 1, as the messages print it, not the loop's index.
std::string removeRecordAdvice(size_t number) {
    return "hoardy-league remove --record " + std::to_string(number);
}

// Three quoted fields separated by commas, as the door writes an entry: "5","Ann Lee","12,500".
bool isEntryLine(std::string_view line) {
    // Three empty fields, "","","", are 8 characters, the shortest line that can be an entry.
    if (line.size() < 8 || line.front() != '"' || line.back() != '"') return false;
    size_t quotes = 0;
    for (char c : line)
        quotes += c == '"' ? 1 : 0;
    size_t first = line.find("\",\"");
    // The search goes on past the three characters of the first separator, so the same one is not
    // found twice. In "5","Ann Lee","12,500" the separators stand at 2 and 12; the comma inside
    // the score has no quotes around it and does not count.
    size_t second = first == std::string_view::npos ? first : line.find("\",\"", first + 3);
    return quotes == 6 && second != std::string_view::npos;
}

// Needs a line that isEntryLine has accepted, which guarantees the opening quote and the one that
// closes the month. For "5" the closing quote is at 2, so one character is taken.
std::string_view entryMonth(std::string_view line) {
    return line.substr(1, line.find('"', 1) - 1);
}

// A setting of a whole number 0 to 10 as the guide says it; what the door makes of it aside.
bool wholeSetting(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto value = wholeNumber(text);
    return value && *value >= 0 && *value <= 10;
}

}  // namespace

std::vector<std::string> playerFileFaults(const std::string& bytes) {
    std::vector<std::string> faults;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // A cut tail is reported on its own and does not stop the check: the whole records before it
    // are still examined one by one below.
    size_t whole = bytes.size() / PlayerRecord::bytes;
    size_t over = bytes.size() % PlayerRecord::bytes;
    if (over != 0) {
        // The door's own way of counting from the file's size may include the cut record, so its
        // count is compared with the whole records and the message says so when it is higher.
        size_t counted = static_cast<size_t>(playerCountOf(static_cast<int64_t>(bytes.size())));
        faults.push_back(
            std::string(playerFile) + " is " + countText(bytes.size(), "byte", "bytes") + ": " +
            countText(whole, "whole record", "whole records") + " and " +
            countText(over, "byte", "bytes") +
            " of one cut short (a crash or a full disk during a write); the door counts " +
            countText(counted, "player", "players") +
            (counted > whole ? ", the last of them cut short" : "") +
            ". Restore it from a backup, or keep its whole records while no node plays: "
            "truncate -s " +
            std::to_string(whole * PlayerRecord::bytes) + " " + playerFile);
    }
    if (whole > mostPlayers)
        faults.push_back(std::string(playerFile) + " holds " +
                         countText(whole, "record", "records") +
                         "; the door counts at most 32,767 players and never sees the rest. "
                         "Remove players (hoardy-league remove) or restore it from a backup.");
    // The keys are views into `bytes`, not copies, so the map must not outlive the file's content.
    // Names are compared as the full padded field, before any trimming.
    std::unordered_map<std::string_view, size_t> firstOfName;
    firstOfName.reserve(whole);
    for (size_t i = 0; i < whole; ++i) {
        const uint8_t* record = data + i * PlayerRecord::bytes;
        size_t number = i + 1;
        std::string at = std::string(playerFile) + " record " + std::to_string(number);
        // Tested before the name is noted, otherwise two empty records would also be reported as
        // the same player, and each would get a list of field faults on top.
        if (allNul(record)) {
            faults.push_back(at +
                             " is all NUL bytes (a write cut short): the high scores show an "
                             "empty line for it. Remove it: " +
                             removeRecordAdvice(number));
            continue;
        }
        std::string_view name(reinterpret_cast<const char*>(record), PlayerRecord::nameWidth);
        // An existing name keeps its first number, so later doubles are all measured against the
        // first: the same name in records 2, 5 and 9 gives "2 and 5" and "2 and 9".
        auto [first, added] = firstOfName.try_emplace(name, number);
        if (!added)
            faults.push_back(std::string(playerFile) + " records " + std::to_string(first->second) +
                             " and " + std::to_string(number) + " are both " +
                             quoted(trimRight(name)) + ": the door finds and books only record " +
                             std::to_string(first->second) +
                             ". Remove the other: " + removeRecordAdvice(number));
        // A double is checked for its fields as well, so one record can bring two faults.
        auto wrong = fieldsOutOfRange(PlayerRecord::decode(record));
        if (!wrong.empty())
            faults.push_back(at + " (" + quoted(trimRight(name)) + ") has " + joined(wrong) +
                             ", which the door never writes (an outside program or a damaged "
                             "disk did). Remove it (" +
                             removeRecordAdvice(number) + ") or restore " + playerFile +
                             " from a backup.");
    }
    return faults;
}

std::vector<std::string> hallOfFameFaults(const std::string& bytes) {
    std::vector<std::string> faults;
    auto lines = textLines(bytes);
    // The lines are put together again with plain line feeds, the last one included, so that the
    // parser and the line numbers in the messages work from the same division into lines.
    std::string asRead;
    for (auto line : lines)
        asRead += std::string(line) + "\n";
    HallOfFameEntries parsed = parseEntries(asRead);
    // Line numbers from 1. The line faults wait in their own list because the fault of the whole
    // file, known only after the loop, is to stand before them.
    std::vector<size_t> broken;
    std::vector<std::string> lineFaults;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string at = std::string(hallOfFame) + " line " + std::to_string(i + 1);
        if (!isEntryLine(lines[i])) {
            broken.push_back(i + 1);
            lineFaults.push_back(at + " is not an entry of three quoted fields (\"month\"," +
                                 "\"champion\",\"score\"): the hall of fame shows it wrongly. " +
                                 "Mend the line or remove it.");
            // A line that is no entry has no month that could be taken from it.
            continue;
        }
        std::string_view month = entryMonth(lines[i]);
        size_t digits = month.find_first_not_of(' ');
        // Leading blanks are skipped, so " 5" is May. A month of blanks only starts the cut at its
        // end and gives an empty text; cutting at npos would throw.
        auto number =
            wholeNumber(month.substr(digits == std::string_view::npos ? month.size() : digits));
        if (!number || *number < 1 || *number > 12)
            lineFaults.push_back(at + " names the month " + quoted(month) +
                                 ", which is none: the hall of fame shows no month for it. " +
                                 "Mend the line.");
    }
    if (parsed.cutShort)
        faults.push_back(
            broken == std::vector<size_t>{lines.size()}
                ? std::string(hallOfFame) +
                      " ends inside an entry (a write cut short): every start of the door fails "
                      "on it (error 62) until it is mended. Restore it from a backup, or remove "
                      "its last line."
                : std::string(hallOfFame) +
                      " does not read as whole entries: every start of the door fails on it "
                      "(error 62) until the lines named here are mended or removed.");
    faults.insert(faults.end(), lineFaults.begin(), lineFaults.end());
    // This is a notice rather than damage, which is why its advice starts with nothing to do.
    if (parsed.entries.size() > static_cast<size_t>(keptEntries))
        faults.push_back(std::string(hallOfFame) + " holds " +
                         countText(parsed.entries.size(), "champion", "champions") +
                         "; the door keeps twelve and drops the oldest at the next month's "
                         "change. Nothing to do, or remove the oldest lines.");
    return faults;
}

std::vector<std::string> configurationFaults(const std::string& bytes) {
    std::vector<std::string> faults;
    auto lines = textLines(bytes);
    // The check goes on after this fault; the tests below skip lines that are not there, so a
    // short file is not reported again for each of them.
    if (lines.size() < Config::lineCount)
        faults.push_back(std::string(configuration) + " has " +
                         countText(lines.size(), "line", "lines") +
                         "; the door needs seven and ends at every start (error 62). Write " +
                         "the missing lines (the sysop's guide, \"The configuration\").");
    struct Setting {
        // Counted from 1 as the messages show it, so each access to the lines subtracts 1.
        size_t line;
        const char* meaning;
        // The word after "hoardy-league set"; empty for the paths, whose message names no command.
        const char* command;
    };
    const Setting settings[] = {{5, "the games a day", "games"},
                                {6, "the make-up games a day", "makeups"}};
    // The array has a fixed length: lines missing from the file stay empty, and lines beyond it
    // are left out.
    std::array<std::string, Config::lineCount> asRead;
    for (size_t i = 0; i < lines.size() && i < asRead.size(); ++i)
        asRead[i] = std::string(lines[i]);
    Config config = parseConfig(asRead);
    for (const Setting& s : settings) {
        // The judgement rests on the text as written, while the door's reading is worked out only
        // for the message. A plain 12 is a whole number too, but beyond 10, and is reported.
        if (lines.size() < s.line || wholeSetting(lines[s.line - 1])) continue;
        int64_t reads = roundHalfEven(numericValue(config.lines[s.line - 1]));
        faults.push_back(std::string(configuration) + " line " + std::to_string(s.line) + ", " +
                         s.meaning + ", is " + quoted(lines[s.line - 1]) +
                         ", which the door reads as " + std::to_string(reads) +
                         ". Set it: hoardy-league set " + s.command + " N (0 to 10).");
    }
    const Setting paths[] = {{3, "the ANSI bulletin's path", ""},
                             {4, "the AVATAR bulletin's path", ""}};
    // A path of blanks only counts as empty.
    for (const Setting& p : paths)
        if (lines.size() >= p.line && trimRight(lines[p.line - 1]).empty())
            faults.push_back(std::string(configuration) + " line " + std::to_string(p.line) + ", " +
                             p.meaning + ", is empty: every visit fails when the door writes the " +
                             "bulletins. Write a path there.");
    return faults;
}

// Tells how far a month's change got from what lies beside the copy. The order of the tests
// matters: the copy must be readable, then the player file's presence decides, and only without it
// are the two halls of fame compared.
std::string rolloverCopyFault(const InspectedLeague& league) {
    const InspectedFile& copy = league.rolloverCopy;
    if (copy.state == State::missing) return {};
    std::string fault = stateFault(rolloverCopy, copy);
    if (!fault.empty()) return fault;
    // Whatever stands at the player file's name counts as present here, even a folder or an
    // unreadable file; that gets its own fault elsewhere.
    if (league.players.state != State::missing)
        return std::string(rolloverCopy) +
               " is left from a month's change that was cut short before it removed " + playerFile +
               ": the month is whole as it is, and the new month's first start makes the "
               "change again. Nothing to do, or remove it.";
    auto history = parseEntries(copy.bytes);
    auto entries = parseEntries(league.hallOfFame.bytes);
    // Both texts must read as whole entries before they are compared, and the copy must follow
    // from the present hall of fame by one month's change. A missing hall of fame has no bytes and
    // is compared as an empty one.
    if (!history.cutShort && !entries.cutShort && rolloverOf(history.entries, entries.entries))
        return std::string(rolloverCopy) +
               " is the new hall of fame of a month's change that was cut short after it "
               "removed last month's " +
               playerFile +
               ": the next start of the door (or any hoardy-league command but check) "
               "finishes the change. Nothing to do.";
    return std::string(rolloverCopy) +
           " is no month's change of this hall of fame: the next start of the door removes "
           "it. Nothing to do, or remove it.";
}

std::vector<std::string> exchangeFaults(const InspectedLeague& league) {
    std::vector<std::string> faults;
    // A league without the exchange has nothing to check here, so its absence is no fault.
    if (!league.exchangeSetUp) return faults;
    if (!league.exchangeSettingsError.empty())
        faults.push_back(league.exchangeSettingsError +
                         ": mend it; hoardy-league exchange does nothing until then.");
    if (!league.exchangeKeyError.empty())
        faults.push_back(league.exchangeKeyError +
                         "; hoardy-league exchange sends nothing until then.");
    for (const InspectedLeague::KeptFile& kept : league.exchangeKept) {
        // A kept file that does not exist is passed over. After this test an empty state fault
        // means the file was read, so its bytes can be judged.
        if (kept.file.state == State::missing) continue;
        std::string fault = stateFault(kept.name.c_str(), kept.file);
        if (fault.empty() && completenessOf(kept.file.bytes) != Completeness::complete)
            fault = kept.name +
                    " is cut short or is no file of the league (a crash or a full disk during a "
                    "write, or an outside program): restore it from a backup made by "
                    "hoardy-league backup.";
        if (!fault.empty()) faults.push_back(fault);
    }
    return faults;
}

std::vector<std::string> leagueFaults(const InspectedLeague& league) {
    std::vector<std::string> faults;
    auto add = [&](const std::vector<std::string>& more) {
        faults.insert(faults.end(), more.begin(), more.end());
    };
    // Reports a bad state and answers whether there is content to examine. A missing file gives
    // false without a fault.
    auto addState = [&](const char* name, const InspectedFile& file) {
        std::string fault = stateFault(name, file);
        if (!fault.empty()) faults.push_back(fault);
        return file.state == State::file;
    };
    if (addState(playerFile, league.players)) add(playerFileFaults(league.players.bytes));
    if (addState(hallOfFame, league.hallOfFame)) add(hallOfFameFaults(league.hallOfFame.bytes));
    // Unlike the player file and the hall of fame, a missing configuration is a fault, and
    // addState says nothing about it.
    if (league.configuration.state == State::missing)
        faults.push_back(std::string(configuration) +
                         " is missing: the door ends at every start (error 53). Install the "
                         "game folder again (an install keeps a configuration that is there) or "
                         "write its seven lines.");
    if (addState(configuration, league.configuration))
        add(configurationFaults(league.configuration.bytes));
    // This takes the whole league, since the copy cannot be judged from its own bytes.
    std::string copy = rolloverCopyFault(league);
    if (!copy.empty()) faults.push_back(copy);
    for (const std::string& leftover : league.leftovers)
        faults.push_back(leftover +
                         " is left from a change that was cut short (its process has ended): "
                         "the league is whole without it. Remove it.");
    add(exchangeFaults(league));
    return faults;
}

}  // namespace ehoardy::rules
