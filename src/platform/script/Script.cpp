// Parsing the script lines of the scripted mode.
#include "platform/script/Script.h"
#include "shared/Text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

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

FileOp parseOp(const std::string& word, bool& ok) {
    ok = true;
    if (word == "open") return FileOp::open;
    if (word == "create") return FileOp::create;
    if (word == "append") return FileOp::append;
    if (word == "read") return FileOp::read;
    if (word == "write") return FileOp::write;
    if (word == "remove") return FileOp::remove;
    if (word == "rename") return FileOp::rename;
    if (word == "flush") return FileOp::flush;
    if (word == "lock") return FileOp::lock;
    ok = false;
    return FileOp::open;
}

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
        if (first == std::string::npos || raw[first] == '#') {
            if (end == text.size()) break;
            continue;
        }
        std::string body = raw.substr(first);
        size_t space = body.find(' ');
        std::string command = body.substr(0, space);
        // The rest of the line after one blank, kept verbatim (for type, until).
        std::string rest = space == std::string::npos ? "" : body.substr(space + 1);
        auto args = words(rest);
        auto bad = [&](const std::string& why) { throw ScriptError{number, why}; };

        ScriptLine line;
        line.lineNumber = number;
        if (command == "key") {
            line.kind = LineKind::key;
            if (args.empty()) bad("key needs at least one key");
            for (const auto& name : args) {
                auto key = keyFromName(name);
                if (key.empty()) bad("unknown key '" + name + "'");
                line.keys.push_back(key);
                line.arrivals.push_back(terminalBytesFromName(name));
            }
        } else if (command == "type") {
            line.kind = LineKind::type;
            line.text = rest;
            line.arrivals.push_back(rest + "\r");
        } else if (command == "bytes") {
            line.kind = LineKind::bytes;
            if (args.empty()) bad("bytes needs at least one byte");
            std::string bytes;
            for (const auto& word : args) {
                int value = 0;
                if (!parseInt(word, value) || value < 0 || value > 255) bad("a byte is 0 to 255");
                bytes += static_cast<char>(value);
            }
            line.arrivals.push_back(bytes);
        } else if (command == "hangup") {
            line.kind = LineKind::hangup;
            if (!args.empty()) bad("hangup takes nothing after it");
        } else if (command == "until") {
            line.kind = LineKind::until;
            line.text = rest;
            if (rest.empty()) bad("until needs a text");
        } else if (command == "wait") {
            line.kind = LineKind::wait;
            if (args.size() != 1 || !parseNumber(args[0], line.seconds) || line.seconds < 0)
                bad("wait needs a number of seconds");
        } else if (command == "mouse" || command == "click") {
            line.kind = command == "mouse" ? LineKind::mouse : LineKind::click;
            size_t most = line.kind == LineKind::mouse ? 3 : 2;
            if (args.size() < 2 || args.size() > most || !parseInt(args[0], line.horizontal) ||
                !parseInt(args[1], line.vertical) ||
                (args.size() == 3 && !parseInt(args[2], line.buttons)))
                bad(command + " needs H V" + (most == 3 ? " [B]" : ""));
            if (line.kind == LineKind::click) line.buttons = 1;
        } else if (command == "nomouse") {
            line.kind = LineKind::nomouse;
        } else if (command == "dice") {
            line.kind = LineKind::dice;
            if (args.empty()) bad("dice needs at least one face");
            for (const auto& word : args) {
                int face = 0;
                if (!parseInt(word, face) || face < 1 || face > 6) bad("a face is 1 to 6");
                line.draws.push_back((face - 0.5) / 6.0);
            }
        } else if (command == "draw") {
            line.kind = LineKind::draw;
            if (args.empty()) bad("draw needs at least one number");
            for (const auto& word : args) {
                double r = 0;
                if (!parseNumber(word, r) || r < 0 || r >= 1) bad("a draw is 0 <= R < 1");
                line.draws.push_back(r);
            }
        } else if (command == "shot") {
            line.kind = LineKind::shot;
            if (args.size() != 1) bad("shot needs one file name");
            line.text = args[0];
        } else if (command == "fail") {
            line.kind = LineKind::fail;
            bool ok = false;
            if (args.size() < 3 || args.size() > 4) bad("fail needs OP NAME ERROR [N]");
            line.op = parseOp(args[0], ok);
            if (!ok) bad("unknown file step '" + args[0] + "'");
            line.name = args[1];
            line.err = errnoFromName(args[2]);
            if (line.err == 0) bad("unknown error '" + args[2] + "'");
            if (args.size() == 4 && (!parseInt(args[3], line.count) || line.count < 1))
                bad("N is a count from 1");
        } else if (command == "failstep" || command == "killstep" || command == "stopstep") {
            line.kind = command == "failstep"   ? LineKind::failstep
                        : command == "killstep" ? LineKind::killstep
                                                : LineKind::stopstep;
            size_t words = line.kind == LineKind::failstep ? 2 : 1;
            if (args.size() != words || !parseInt(args[0], line.step) || line.step < 1)
                bad(command + " needs N" + (words == 2 ? " ERROR" : "") + ", N from 1");
            if (line.kind == LineKind::failstep) {
                line.err = errnoFromName(args[1]);
                if (line.err == 0) bad("unknown error '" + args[1] + "'");
            }
        } else if (command == "tracesteps") {
            line.kind = LineKind::tracesteps;
            if (!args.empty()) bad("tracesteps takes nothing after it");
        } else {
            bad("unknown command '" + command + "'");
        }
        lines.push_back(std::move(line));
        if (end == text.size()) break;
    }
    return lines;
}

}  // namespace ehoardy::platform::script
