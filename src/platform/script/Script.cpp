// Parsing the script lines of the scripted mode.
#include "platform/script/Script.h"
#include "shared/Text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

namespace ehoardy::platform::script {

namespace {

std::string extended(int scan) {
    return std::string{'\0', static_cast<char>(scan)};
}

const std::map<std::string, std::string>& keyNames() {
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> m = {
            {"Enter", "\r"},        {"Backspace", "\b"},    {"Esc", "\x1b"},
            {"Tab", "\t"},          {"Space", " "},         {"Up", extended(72)},
            {"Down", extended(80)}, {"Left", extended(75)}, {"Right", extended(77)},
            {"Home", extended(71)}, {"End", extended(79)},  {"PgUp", extended(73)},
            {"PgDn", extended(81)}, {"Ins", extended(82)},  {"Del", extended(83)},
            {"F11", extended(133)}, {"F12", extended(134)},
        };
        for (int f = 1; f <= 10; ++f)
            m["F" + std::to_string(f)] = extended(58 + f);
        const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // Scan codes of the letter keys, A to Z.
        const int scans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
        for (int i = 0; i < 26; ++i) {
            m[std::string("Ctrl+") + letters[i]] = std::string(1, static_cast<char>(i + 1));
            m[std::string("Alt+") + letters[i]] = extended(scans[i]);
        }
        return m;
    }();
    return names;
}

// The bytes of the keys that a terminal sends as escape sequences, xterm's forms.
const std::map<std::string, std::string>& terminalSequences() {
    static const std::map<std::string, std::string> sequences = [] {
        std::map<std::string, std::string> m = {
            {"Up", "\x1b[A"},    {"Down", "\x1b[B"},  {"Right", "\x1b[C"}, {"Left", "\x1b[D"},
            {"Home", "\x1b[H"},  {"End", "\x1b[F"},   {"PgUp", "\x1b[5~"}, {"PgDn", "\x1b[6~"},
            {"Ins", "\x1b[2~"},  {"Del", "\x1b[3~"},  {"F1", "\x1bOP"},    {"F2", "\x1bOQ"},
            {"F3", "\x1bOR"},    {"F4", "\x1bOS"},    {"F5", "\x1b[15~"},  {"F6", "\x1b[17~"},
            {"F7", "\x1b[18~"},  {"F8", "\x1b[19~"},  {"F9", "\x1b[20~"},  {"F10", "\x1b[21~"},
            {"F11", "\x1b[23~"}, {"F12", "\x1b[24~"},
        };
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            m[std::string("Alt+") + letter] =
                std::string{'\x1b', static_cast<char>(letter - 'A' + 'a')};
        return m;
    }();
    return sequences;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word)
        out.push_back(word);
    return out;
}

bool parseInt(const std::string& word, int& value) {
    auto number = wholeNumber(word);
    if (number) value = *number;
    return number.has_value();
}

bool parseNumber(const std::string& word, double& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(value);
}

// The file steps a `fail` line names.
constexpr std::pair<std::string_view, FileOp> fileSteps[] = {
    {"open", FileOp::open},     {"create", FileOp::create}, {"append", FileOp::append},
    {"read", FileOp::read},     {"write", FileOp::write},   {"remove", FileOp::remove},
    {"rename", FileOp::rename}, {"flush", FileOp::flush},   {"lock", FileOp::lock},
};

// A line's words after its command: the rest kept verbatim after one blank (for type and
// until), and split at blanks.
struct Operands {
    std::string_view command;
    std::string rest;
    std::vector<std::string> words;
    int lineNumber = 0;

    [[noreturn]] void bad(const std::string& why) const { throw ScriptError{lineNumber, why}; }
    // The word at `at` as a whole number from `least`, or `why`.
    int counting(size_t at, int least, const std::string& why) const {
        int value = 0;
        if (!parseInt(words[at], value) || value < least) bad(why);
        return value;
    }
    int errnoAt(size_t at) const {
        int err = errnoFromName(words[at]);
        if (err == 0) bad("unknown error '" + words[at] + "'");
        return err;
    }
};

// Each kind of line: its command and what it reads into the line (whose kind is set).
using LineReader = void (*)(const Operands&, ScriptLine&);
struct LineSyntax {
    std::string_view command;
    LineKind kind;
    LineReader read;
};

void readKeys(const Operands& o, ScriptLine& line) {
    if (o.words.empty()) o.bad("key needs at least one key");
    for (const auto& name : o.words) {
        auto key = keyFromName(name);
        if (key.empty()) o.bad("unknown key '" + name + "'");
        line.keys.push_back(key);
        line.arrivals.push_back(terminalBytesFromName(name));
    }
}

void readTyped(const Operands& o, ScriptLine& line) {
    line.text = o.rest;
    line.arrivals.push_back(o.rest + "\r");
}

void readBytes(const Operands& o, ScriptLine& line) {
    if (o.words.empty()) o.bad("bytes needs at least one byte");
    std::string bytes;
    for (const auto& word : o.words) {
        int value = 0;
        if (!parseInt(word, value) || value < 0 || value > 255) o.bad("a byte is 0 to 255");
        bytes += static_cast<char>(value);
    }
    line.arrivals.push_back(bytes);
}

void readNothing(const Operands& o, ScriptLine&) {
    if (!o.words.empty()) o.bad(std::string(o.command) + " takes nothing after it");
}

// nomouse: whatever follows it is left unread.
void readAnything(const Operands&, ScriptLine&) {}

void readUntil(const Operands& o, ScriptLine& line) {
    line.text = o.rest;
    if (o.rest.empty()) o.bad("until needs a text");
}

void readWait(const Operands& o, ScriptLine& line) {
    if (o.words.size() != 1 || !parseNumber(o.words[0], line.seconds) || line.seconds < 0)
        o.bad("wait needs a number of seconds");
}

// mouse H V [B], click H V (the left button).
void readPointer(const Operands& o, ScriptLine& line) {
    size_t most = line.kind == LineKind::mouse ? 3 : 2;
    const auto& w = o.words;
    if (w.size() < 2 || w.size() > most || !parseInt(w[0], line.horizontal) ||
        !parseInt(w[1], line.vertical) || (w.size() == 3 && !parseInt(w[2], line.buttons)))
        o.bad(std::string(o.command) + " needs H V" + (most == 3 ? " [B]" : ""));
    if (line.kind == LineKind::click) line.buttons = 1;
}

void readFaces(const Operands& o, ScriptLine& line) {
    if (o.words.empty()) o.bad("dice needs at least one face");
    for (const auto& word : o.words) {
        int face = 0;
        if (!parseInt(word, face) || face < 1 || face > 6) o.bad("a face is 1 to 6");
        line.draws.push_back((face - 0.5) / 6.0);
    }
}

void readDraws(const Operands& o, ScriptLine& line) {
    if (o.words.empty()) o.bad("draw needs at least one number");
    for (const auto& word : o.words) {
        double r = 0;
        if (!parseNumber(word, r) || r < 0 || r >= 1) o.bad("a draw is 0 <= R < 1");
        line.draws.push_back(r);
    }
}

void readShot(const Operands& o, ScriptLine& line) {
    if (o.words.size() != 1) o.bad("shot needs one file name");
    line.text = o.words[0];
}

// fail OP NAME ERROR [N]
void readFailure(const Operands& o, ScriptLine& line) {
    const auto& w = o.words;
    if (w.size() < 3 || w.size() > 4) o.bad("fail needs OP NAME ERROR [N]");
    const auto* step = std::find_if(std::begin(fileSteps), std::end(fileSteps),
                                    [&](const auto& entry) { return entry.first == w[0]; });
    if (step == std::end(fileSteps)) o.bad("unknown file step '" + w[0] + "'");
    line.op = step->second;
    line.name = w[1];
    line.err = o.errnoAt(2);
    if (w.size() == 4) line.count = o.counting(3, 1, "N is a count from 1");
}

// failstep N ERROR, killstep N, stopstep N
void readStep(const Operands& o, ScriptLine& line) {
    size_t words = line.kind == LineKind::failstep ? 2 : 1;
    std::string usage =
        std::string(o.command) + " needs N" + (words == 2 ? " ERROR" : "") + ", N from 1";
    if (o.words.size() != words) o.bad(usage);
    line.step = o.counting(0, 1, usage);
    if (line.kind == LineKind::failstep) line.err = o.errnoAt(1);
}

constexpr LineSyntax lineKinds[] = {
    {"key", LineKind::key, readKeys},
    {"type", LineKind::type, readTyped},
    {"bytes", LineKind::bytes, readBytes},
    {"hangup", LineKind::hangup, readNothing},
    {"until", LineKind::until, readUntil},
    {"wait", LineKind::wait, readWait},
    {"mouse", LineKind::mouse, readPointer},
    {"click", LineKind::click, readPointer},
    {"nomouse", LineKind::nomouse, readAnything},
    {"dice", LineKind::dice, readFaces},
    {"draw", LineKind::draw, readDraws},
    {"shot", LineKind::shot, readShot},
    {"fail", LineKind::fail, readFailure},
    {"failstep", LineKind::failstep, readStep},
    {"killstep", LineKind::killstep, readStep},
    {"stopstep", LineKind::stopstep, readStep},
    {"tracesteps", LineKind::tracesteps, readNothing},
};

}  // namespace

std::string keyFromName(std::string_view name) {
    if (name.size() == 1) {
        auto c = static_cast<unsigned char>(name[0]);
        if (c > 32 && c < 127) return std::string(name);
        return {};
    }
    const auto& names = keyNames();
    auto it = names.find(std::string(name));
    return it == names.end() ? std::string{} : it->second;
}

std::string terminalBytesFromName(std::string_view name) {
    const auto& sequences = terminalSequences();
    auto it = sequences.find(std::string(name));
    if (it != sequences.end()) return it->second;
    // Enter, Backspace, Esc, Tab, Space, the Ctrl keys and the printable characters are the
    // byte the keyboard gives.
    std::string key = keyFromName(name);
    if (key.size() == 1) return key;
    return {};
}

int errnoFromName(std::string_view name) {
    static const std::map<std::string_view, int> names = {
        {"ENOENT", ENOENT}, {"ENOSPC", ENOSPC},   {"EACCES", EACCES},
        {"EIO", EIO},       {"EMFILE", EMFILE},   {"ENOTDIR", ENOTDIR},
        {"EPERM", EPERM},   {"EROFS", EROFS},     {"EAGAIN", EAGAIN},
        {"EBUSY", EBUSY},   {"EISDIR", EISDIR},   {"ENAMETOOLONG", ENAMETOOLONG},
        {"ENFILE", ENFILE}, {"EDQUOT", EDQUOT},   {"EFBIG", EFBIG},
        {"ENXIO", ENXIO},   {"ENODEV", ENODEV},   {"EINVAL", EINVAL},
        {"ENOMEM", ENOMEM}, {"EEXIST", EEXIST},   {"ETIMEDOUT", ETIMEDOUT},
        {"ELOOP", ELOOP},   {"ETXTBSY", ETXTBSY}, {"ENOMEDIUM", ENOMEDIUM},
        {"EBADF", EBADF},   {"EXDEV", EXDEV},
    };
    auto it = names.find(name);
    return it == names.end() ? 0 : it->second;
}

std::vector<ScriptLine> parseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string raw(text.substr(at, end - at));
        at = end + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t first = raw.find_first_not_of(" \t");
        if (first != std::string::npos && raw[first] != '#') {
            std::string body = raw.substr(first);
            size_t space = body.find(' ');
            std::string command = body.substr(0, space);
            Operands operands{
                command, space == std::string::npos ? "" : body.substr(space + 1), {}, number};
            operands.words = words(operands.rest);
            const auto* syntax =
                std::find_if(std::begin(lineKinds), std::end(lineKinds),
                             [&](const LineSyntax& kind) { return kind.command == command; });
            if (syntax == std::end(lineKinds)) operands.bad("unknown command '" + command + "'");
            ScriptLine line;
            line.kind = syntax->kind;
            line.lineNumber = number;
            syntax->read(operands, line);
            lines.push_back(std::move(line));
        }
        if (end == text.size()) break;
    }
    return lines;
}

}  // namespace ehoardy::platform::script
