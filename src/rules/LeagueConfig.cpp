// Reading hoardy-league.ini.
#include "rules/LeagueConfig.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "rules/Base64.h"
#include "rules/CallerInfo.h"
#include "rules/LeagueFileName.h"
#include "rules/LeagueStandings.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

// Reads the settings text in two passes. The first splits it into lines, checks sections and keys,
// and keeps each value with its line number; the second hands the values to a table of settings
// that checks and stores them. Roster lines wait until the end, because only the stored addresses
// tell whether this board may have a roster. The first error ends the reading with its text and no
// configuration, so callers do not see one that is half filled.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The value without a comment after it: a ";" at its start or after a blank.
std::string_view withoutComment(std::string_view value) {
    // The blank before it is what makes a comment: "out;old" stays whole, "out ;old" becomes
    // "out", and a value that starts with ";" becomes empty.
    for (size_t i = 0; i < value.size(); ++i)
        if (value[i] == ';' && (i == 0 || value[i - 1] == ' ' || value[i - 1] == '\t'))
            return trimmed(value.substr(0, i));
    return trimmed(value);
}

std::optional<PublicKey> keyOf(std::string_view text) {
    auto bytes = base64Bytes(text);
    // The length must match exactly, since the copy below writes into an array of fixed size.
    if (!bytes || bytes->size() != PublicKey{}.size()) return std::nullopt;
    PublicKey key{};
    std::copy(bytes->begin(), bytes->end(), key.begin());
    return key;
}

bool isCleanName(std::string_view text) {
    // The limit is in bytes, so a letter of several bytes counts more than once. A name with
    // control characters is refused, not mended.
    return !text.empty() && text.size() <= maxBoardNameBytes &&
           withoutControlCharacters(text) == text;
}

// The line number stays with the value so that an error found in the second pass can still name
// its line.
struct Line {
    int number = 0;
    std::string value;
};

// What each key of each section must hold, and where it goes.
struct Setting {
    const char* section;
    const char* key;
    // Since that one depends on whether this is the coordinator, its row says false and
    // parseLeagueConfig tests it once the addresses are known.
    bool required;  // (the coordinator's key: by a board)
    // Stores the value; the error text when it cannot hold it.
    std::function<std::string(const std::string&, LeagueConfig&)> store;
};

// Like the other needs functions, it returns an empty text once the value is stored, and on an
// error leaves the target as it was.
std::string needsAddress(const std::string& value, FtnAddress& into) {
    auto address = parseFtnAddress(value);
    if (!address) return "an address is zone:net/node or zone:net/node.point";
    into = *address;
    return {};
}

std::string needsName(const std::string& value, std::string& into) {
    if (!isCleanName(value))
        return "a name of 1 to " + std::to_string(maxBoardNameBytes) +
               " characters, none of them a control character";
    into = value;
    return {};
}

std::string needsKey(const std::string& value, PublicKey& into) {
    auto key = keyOf(value);
    if (!key) return "a key is the 44 characters that hoardy-league key prints";
    into = *key;
    return {};
}

std::string needsText(const std::string& value, std::string& into) {
    // Only emptiness is tested, not whether the path exists. An optional path written with nothing
    // after "=" is therefore an error; to do without it, leave the line out.
    if (value.empty()) return "a path is needed";
    into = value;
    return {};
}

const std::vector<Setting>& settings() {
    // Built at the first call and used for both passes: it tells which keys are known and how each
    // is stored, so a new setting needs one row here. The order of the rows decides which error is
    // reported first when there are several.
    static const std::vector<Setting> table = {
        {"league", "number", true,
         [](const std::string& v, LeagueConfig& c) -> std::string {
             auto n = wholeNumber(v);
             if (!n || *n < 1 || *n > maxLeagueNumber)
                 return "the league's number is 1 to " + std::to_string(maxLeagueNumber);
             // The range is checked before the number is narrowed to 16 bits.
             c.number = static_cast<uint16_t>(*n);
             return {};
         }},
        {"league", "name", true,
         [](const std::string& v, LeagueConfig& c) { return needsName(v, c.name); }},
        {"league", "coordinator", true,
         [](const std::string& v, LeagueConfig& c) { return needsAddress(v, c.coordinator); }},
        {"league", "coordinator-key", false,
         [](const std::string& v, LeagueConfig& c) { return needsKey(v, c.coordinatorKey); }},
        {"board", "address", true,
         [](const std::string& v, LeagueConfig& c) { return needsAddress(v, c.address); }},
        {"board", "name", true,
         [](const std::string& v, LeagueConfig& c) { return needsName(v, c.boardName); }},
        {"mailer", "outbound", true,
         [](const std::string& v, LeagueConfig& c) { return needsText(v, c.outbound); }},
        {"mailer", "inbound", true,
         [](const std::string& v, LeagueConfig& c) { return needsText(v, c.inbound); }},
        {"mailer", "flavour", false,
         [](const std::string& v, LeagueConfig& c) -> std::string {
             auto flavour = parseFlavour(v);
             if (!flavour) return "flavour is normal, crash or hold";
             c.flavour = *flavour;
             return {};
         }},
        {"bulletins", "ansi", false,
         [](const std::string& v, LeagueConfig& c) { return needsText(v, c.ansiBulletin); }},
        {"bulletins", "avatar", false,
         [](const std::string& v, LeagueConfig& c) { return needsText(v, c.avatarBulletin); }},
        {"bulletins", "text", false,
         [](const std::string& v, LeagueConfig& c) { return needsText(v, c.textBulletin); }},
    };
    return table;
}

std::string lineError(int number, const std::string& why) {
    return "line " + std::to_string(number) + ": " + why;
}

}  // namespace

const PublicKey* LeagueConfig::senderKey(const FtnAddress& sender) const {
    // A board accepts the coordinator alone as a sender; the coordinator looks through its roster.
    // The pointer leads into this configuration, so it must not be kept beyond it or across a
    // change of the roster. Null means the sender is not known.
    if (!coordinates()) return sender == coordinator ? &coordinatorKey : nullptr;
    for (const RosterEntry& entry : roster)
        if (entry.address == sender) return &entry.key;
    return nullptr;
}

Parsed<LeagueConfig> parseLeagueConfig(std::string_view text) {
    // The section is part of the key, so "name" in [league] and in [board] do not collide.
    std::map<std::pair<std::string, std::string>, Line> values;
    std::vector<std::pair<Line, std::string>> rosterLines;  // the line, the address's text
    std::string section;
    int number = 0;
    for (std::string_view read : textLines(text)) {
        std::string_view line = trimmed(read);
        // Counted before empty lines and comments are skipped, so the number matches what an
        // editor shows.
        ++number;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            std::string_view heading = withoutComment(line);
            // The heading cannot be empty here, as it begins with "[". A lone "[" fails this test,
            // so at least two characters remain for the cut below; "[]" gives an empty name, which
            // is not a known section.
            if (heading.back() != ']')
                return {std::nullopt, lineError(number, "a heading is [name]")};
            section = lowerAscii(trimmed(heading.substr(1, heading.size() - 2)));
            static const std::set<std::string> known = {"league", "board", "mailer", "bulletins",
                                                        "roster"};
            if (!known.contains(section))
                return {std::nullopt, lineError(number, "no section [" + section + "] is known")};
            continue;
        }
        // The first "=" divides the line, so a value may hold more of them, as the padding at the
        // end of a base64 key does.
        size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return {std::nullopt, lineError(number, "a setting is key = value")};
        if (section.empty())
            return {std::nullopt, lineError(number, "a setting before any [section]")};
        std::string key = std::string(trimmed(line.substr(0, equals)));
        Line value{number, std::string(withoutComment(line.substr(equals + 1)))};
        // What stands before the "=" here is an address, not a key of the table, so it skips that
        // check and keeps its spelling for messages.
        if (section == "roster") {
            rosterLines.push_back({value, key});
            continue;
        }
        key = lowerAscii(key);
        bool known = std::any_of(settings().begin(), settings().end(), [&](const Setting& s) {
            return s.section == section && s.key == key;
        });
        if (!known)
            return {std::nullopt, lineError(number, "no setting " + key + " in [" + section + "]")};
        // emplace does not replace a value that is there, and its false answer reveals the second
        // setting.
        if (!values.emplace(std::pair{section, key}, value).second)
            return {std::nullopt, lineError(number, key + " is set twice")};
    }

    LeagueConfig config;
    for (const Setting& setting : settings()) {
        auto found = values.find({setting.section, setting.key});
        if (found == values.end()) {
            if (setting.required)
                return {std::nullopt,
                        "[" + std::string(setting.section) + "] has no " + setting.key};
            // An optional setting that is absent keeps the default of its field.
            continue;
        }
        if (std::string why = setting.store(found->second.value, config); !why.empty())
            return {std::nullopt, lineError(found->second.number, why)};
    }
    // Asked only now, when the settings have been stored.
    bool coordinator = config.coordinates();
    if (!coordinator && !values.contains({"league", "coordinator-key"}))
        return {std::nullopt,
                "[league] has no coordinator-key (a board needs the coordinator's key)"};
    for (const auto& [line, written] : rosterLines) {
        // A board's empty [roster] heading passes; the first line under it is refused.
        if (!coordinator)
            return {std::nullopt, lineError(line.number, "only the coordinator has a [roster]")};
        auto address = parseFtnAddress(written);
        if (!address)
            return {std::nullopt,
                    lineError(line.number, "a roster line is zone:net/node = the board's key")};
        if (*address == config.address)
            return {std::nullopt,
                    lineError(line.number, "the coordinator itself is no board of its roster")};
        PublicKey key{};
        if (std::string why = needsKey(line.value, key); !why.empty())
            return {std::nullopt, lineError(line.number, why)};
        // Addresses are compared as parsed, not as written. The search goes through the roster
        // built so far, so the later of two equal lines is the one reported.
        bool listed = std::any_of(config.roster.begin(), config.roster.end(),
                                  [&](const RosterEntry& e) { return e.address == *address; });
        if (listed)
            return {std::nullopt, lineError(line.number, written + " is in the roster twice")};
        config.roster.push_back({*address, key});
    }
    return {std::move(config), {}};
}

}  // namespace ehoardy::rules
