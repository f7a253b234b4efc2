// Fuzz target of a socket caller's input: the bytes through the telnet filter and the key
// decoder, as the remote edition's line takes them. Whatever comes, in whatever arrivals: the
// data, the answers and the keys are those of the same bytes in one arrival; every answer is
// a whole WILL, WONT, DO or DONT; the keys are keys the keyboard gives, and the keyboard holds
// the first 64 of a read's keys; the mouse's reports and the window's size (NAWS) are those of
// the same bytes in one arrival too; and what the filter encodes for the line reads back as
// the data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "platform/line/LineKeyboard.h"
#include "platform/line/TelnetFilter.h"

namespace {

using namespace ehoardy::platform::line;
using ehoardy::fuzz::check;

struct Received {
    std::string data;
    std::string answers;
    std::vector<std::string> keys;
    std::vector<MouseReport> reports;
    std::optional<TerminalSize> window;
};

bool isKey(const std::string& key) {
    if (key.size() == 1) return true;
    return key.size() == 2 && key[0] == '\0';
}

// The bytes in arrivals of `arrivalBytes`, the clock standing still, so that an ESC is
// decided by what follows it alone; the input's end then decides what is held. The keys are
// taken after every arrival, as the program's reads take them.
Received receive(std::string_view raw, size_t arrivalBytes) {
    Received r;
    TelnetFilter filter;
    TerminalKeys keys(TerminalKeys::defaultEscapeWaitMs);
    auto take = [&] {
        while (auto key = keys.next(0)) {
            check(isKey(*key), "a key the keyboard does not give");
            r.keys.push_back(*key);
        }
        while (auto report = keys.nextMouseReport())
            r.reports.push_back(*report);
    };
    for (size_t at = 0; at < raw.size(); at += arrivalBytes) {
        std::string data;
        filter.receive(raw.substr(at, arrivalBytes), data, r.answers);
        r.data += data;
        keys.add(data, 0);
        take();
    }
    keys.endOfInput();
    take();
    r.window = filter.windowSize();
    if (r.window)
        check(r.window->columns >= 1 && r.window->columns <= 65535 && r.window->rows >= 1 &&
                  r.window->rows <= 65535,
              "a window of no size or past NAWS's sixteen bits");
    return r;
}

void checkAnswers(const std::string& answers, size_t rawBytes) {
    check(answers.size() % 3 == 0 && answers.size() <= rawBytes, "answers not whole commands");
    for (size_t at = 0; at < answers.size(); at += 3) {
        auto verb = static_cast<unsigned char>(answers[at + 1]);
        check(static_cast<unsigned char>(answers[at]) == telnet::iac && verb >= telnet::will &&
                  verb <= telnet::dont,
              "an answer that is not WILL, WONT, DO or DONT");
    }
}

// What a fresh filter reads from the line's encoding of `data`: the data, with the NUL that
// follows a CR not followed by LF outside binary mode.
void checkEncoding(const std::string& data) {
    TelnetFilter sender, reader;
    std::string encoded = sender.encode(data);
    std::string back, answers;
    reader.receive(encoded, back, answers);
    std::string expected;
    for (size_t i = 0; i < data.size(); ++i) {
        expected += data[i];
        if (data[i] == '\r' && (i + 1 == data.size() || data[i + 1] != '\n')) expected += '\0';
    }
    check(back == expected && answers.empty(), "the line's encoding reads back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the arrivals' size; the rest is what the socket gives.
    size_t arrivalBytes = 1 + data[0] % 16;
    std::string_view raw(reinterpret_cast<const char*>(data) + 1, size - 1);
    Received whole = receive(raw, raw.size() + 1);
    Received split = receive(raw, arrivalBytes);
    check(split.data == whole.data, "the data depends on the arrivals");
    check(split.answers == whole.answers, "the answers depend on the arrivals");
    check(split.keys == whole.keys, "the keys depend on the arrivals");
    // The decoder holds a read's newest 64 reports: one arrival keeps the last 64 of them.
    size_t newest = std::min(split.reports.size(), TerminalKeys::mostReportsHeld);
    check(whole.reports == std::vector<MouseReport>(split.reports.end() - static_cast<long>(newest),
                                                    split.reports.end()),
          "the mouse's reports depend on the arrivals");
    check(split.window == whole.window, "the window's size depends on the arrivals");
    check(whole.data.size() <= raw.size(), "more data than bytes");
    if (raw.find(static_cast<char>(telnet::iac)) == std::string_view::npos)
        check(whole.data == raw, "bytes without IAC changed");
    checkAnswers(whole.answers, raw.size());
    // A read's keys beyond the keyboard's 64 are dropped, as a full keyboard buffer dropped
    // them: the first ones are kept.
    LineKeyboard keyboard(TerminalKeys::defaultEscapeWaitMs);
    keyboard.add(whole.data, 0);
    keyboard.endOfInput();
    std::vector<std::string> held;
    for (std::string key = keyboard.take(0); !key.empty(); key = keyboard.take(0))
        held.push_back(key);
    size_t kept = std::min(whole.keys.size(), LineKeyboard::mostKeysHeld);
    check(held == std::vector<std::string>(whole.keys.begin(),
                                           whole.keys.begin() + static_cast<long>(kept)),
          "the keyboard holds other keys than a read's first 64");
    checkEncoding(whole.data);
    return 0;
}
