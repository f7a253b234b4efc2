// Decoding a caller's terminal bytes into keys.
#include "platform/line/TerminalKeys.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace ehoardy::platform::line {

namespace {

constexpr char esc = 27;
constexpr size_t longestSequenceBytes = 32;

std::string extended(int scan) {
    return std::string{'\0', static_cast<char>(scan)};
}

// Scan codes of the letter keys, A to Z, as Alt gives them.
constexpr int letterScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

struct KeyOf {
    int name;  // the letter or number that names the key in its sequence
    int scan;
};

// Keys whose sequence ends in a letter (ESC [ A, ESC O P, ESC [ 1;5 A): cursor keys, Home,
// End, F1 to F4, Shift+Tab.
constexpr KeyOf finalLetterKeys[] = {{'A', 72}, {'B', 80}, {'C', 77}, {'D', 75},
                                     {'H', 71}, {'F', 79}, {'P', 59}, {'Q', 60},
                                     {'R', 61}, {'S', 62}, {'Z', 15}};

// Keys of ESC [ n ~, in the VT220 and xterm numbering with the rxvt Home and End (7, 8) and
// the F1 to F4 of the older xterms and PuTTY (11 to 14).
constexpr KeyOf tildeNumberKeys[] = {{1, 71},  {2, 82},  {3, 83},  {4, 79},   {5, 73},
                                     {6, 81},  {7, 71},  {8, 79},  {11, 59},  {12, 60},
                                     {13, 61}, {14, 62}, {15, 63}, {17, 64},  {18, 65},
                                     {19, 66}, {20, 67}, {21, 68}, {23, 133}, {24, 134}};

// The scan code named, or 0 when the PC keyboard has no such key.
template <size_t n>
int scanOf(const KeyOf (&keys)[n], int name) {
    for (const auto& k : keys)
        if (k.name == name) return k.scan;
    return 0;
}

// What the front of the bytes held decodes to: `consumed` 0 means the bytes are the start of
// a sequence that has not arrived whole; a step with no key drops its bytes (or was a mouse
// report).
struct Step {
    size_t consumed = 0;
    std::optional<std::string> key;
    // The sequence's parameters ran past the longest sequence: the rest of them is dropped too.
    bool overlong = false;
    // The mouse report the bytes consumed are, read as they were scanned.
    std::optional<MouseReport> report = std::nullopt;
};

// The report of a button byte b (as both forms give it, the older one without its 32): its
// low two bits the button (3 in the older form a release), 32 a motion, 64 the wheel.
MouseReport mouseReport(int b, int column, int row, bool release) {
    MouseReport report;
    report.button = b & 3;
    report.column = column;
    report.row = row;
    if ((b & 64) != 0)
        report.kind = MouseReport::Kind::wheel;
    else if ((b & 32) != 0)
        report.kind = MouseReport::Kind::motion;
    else if (release || report.button == 3)
        report.kind = MouseReport::Kind::release;
    if (report.kind == MouseReport::Kind::release && report.button == 3) report.button = -1;
    return report;
}

// The three numbers of an SGR report's parameters ("<0;12;5"); nothing when they are not.
std::optional<MouseReport> sgrReport(std::string_view parameters, bool release) {
    int numbers[3] = {0, 0, 0};
    const char* at = parameters.data() + 1;
    const char* end = parameters.data() + parameters.size();
    for (int n = 0; n < 3; ++n) {
        auto [next, error] = std::from_chars(at, end, numbers[n]);
        if (error != std::errc{} || numbers[n] < 0) return std::nullopt;
        at = next;
        if (n < 2) {
            if (at == end || *at != ';') return std::nullopt;
            ++at;
        }
    }
    if (at != end) return std::nullopt;
    return mouseReport(numbers[0], numbers[1], numbers[2], release);
}

// Parameter and intermediate bytes of a control sequence.
bool inSequence(char byte) {
    return byte >= 0x20 && byte <= 0x3F;
}

Step key(size_t consumed, std::string text) {
    return Step{consumed, std::move(text)};
}

// ESC [ parameters intermediates final. ESC [ [ A to E are the Linux console's F1 to F5; ESC [ M
// and three bytes the older mouse report, ESC [ < ... M or m the SGR one.
Step controlSequence(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes[2] == 'M') {
        if (bytes.size() < 6) return {};
        auto value = [&](size_t at) { return static_cast<unsigned char>(bytes[at]) - 32; };
        return Step{6, std::nullopt, false, mouseReport(value(3), value(4), value(5), false)};
    }
    if (bytes.size() >= 3 && bytes[2] == '[') {
        if (bytes.size() < 4) return {};
        if (bytes[3] >= 'A' && bytes[3] <= 'E') return key(4, extended(59 + (bytes[3] - 'A')));
        return Step{4, std::nullopt};
    }
    // Scanned no further than the longest sequence, so that the bytes dropped never depend on
    // how the sequence was split over arrivals.
    size_t at = 2;
    while (at < bytes.size() && at < longestSequenceBytes && bytes[at] >= 0x30 && bytes[at] <= 0x3F)
        ++at;
    size_t parametersEnd = at;
    while (at < bytes.size() && at < longestSequenceBytes && bytes[at] >= 0x20 && bytes[at] <= 0x2F)
        ++at;
    if (at == longestSequenceBytes) return Step{at, std::nullopt, true};
    if (at == bytes.size()) return {};
    char final = bytes[at];
    if (final < 0x40 || final > 0x7E) return Step{at, std::nullopt};  // broken off: dropped
    std::string_view parameters = bytes.substr(2, parametersEnd - 2);
    // An SGR report whose parameters are not three numbers is dropped.
    if (!parameters.empty() && parameters[0] == '<' && (final == 'M' || final == 'm'))
        return Step{at + 1, std::nullopt, false, sgrReport(bytes.substr(2, at - 2), final == 'm')};
    if (final == '~') {
        int number = 0;
        std::from_chars(parameters.data(), parameters.data() + parameters.size(), number);
        int scan = scanOf(tildeNumberKeys, number);
        return scan != 0 ? key(at + 1, extended(scan)) : Step{at + 1, std::nullopt};
    }
    int scan = scanOf(finalLetterKeys, final);
    return scan != 0 ? key(at + 1, extended(scan)) : Step{at + 1, std::nullopt};
}

// ESC O and one letter: cursor keys in application mode, F1 to F4, the keypad.
Step singleShift(std::string_view bytes) {
    if (bytes.size() < 3) return {};
    char final = bytes[2];
    if (final == 'M') return key(3, "\r");
    if (final >= 'j' && final <= 'y')
        return key(3, std::string(1, "*+,-./0123456789"[final - 'j']));
    int scan = scanOf(finalLetterKeys, final);
    return scan != 0 ? key(3, extended(scan)) : Step{3, std::nullopt};
}

Step escapeStep(std::string_view bytes, bool decided) {
    Step step;
    if (bytes.size() >= 2) {
        char second = bytes[1];
        if (second == '[')
            step = controlSequence(bytes);
        else if (second == 'O')
            step = singleShift(bytes);
        else if (second >= 'a' && second <= 'z')
            return key(2, extended(letterScans[second - 'a']));
        else if (second >= 'A' && second <= 'Z')
            return key(2, extended(letterScans[second - 'A']));
        else
            return key(1, std::string(1, esc));
    }
    if (step.consumed != 0 || !decided) return step;
    // Nothing more came: ESC O was Alt+Shift+O, anything else began with a plain Esc.
    if (bytes.size() == 2 && bytes[1] == 'O') return key(2, extended(letterScans['O' - 'A']));
    return key(1, std::string(1, esc));
}

}  // namespace

void TerminalKeys::add(std::string_view bytes, int64_t nowMs) {
    if (bytes.empty()) return;
    // What was decoded is let go once an arrival, not once a key: a read's cost stays in
    // proportion to its size.
    held_.erase(0, decodedBytes_);
    decodedBytes_ = 0;
    // A sequence comes in one burst: what is typed after a pause is typing again.
    if (nowMs - lastArrivalMs_ >= escapeWaitMs_) skippingSequence_ = false;
    held_.append(bytes);
    lastArrivalMs_ = nowMs;
}

bool TerminalKeys::decided(int64_t nowMs) const {
    return ended_ || nowMs - lastArrivalMs_ >= escapeWaitMs_;
}

std::optional<std::string> TerminalKeys::next(int64_t nowMs) {
    while (decodedBytes_ < held_.size()) {
        std::string_view rest = std::string_view(held_).substr(decodedBytes_);
        if (skippingSequence_) {
            // The rest of an overlong sequence, to the first byte that cannot be part of it,
            // which counts as itself.
            if (inSequence(rest[0])) {
                ++decodedBytes_;
                continue;
            }
            skippingSequence_ = false;
        }
        unsigned char first = static_cast<unsigned char>(rest[0]);
        Step step;
        if (first == esc) {
            step = escapeStep(rest, decided(nowMs));
            if (step.consumed == 0) return std::nullopt;
        } else if (first == '\r') {
            step = key(1, "\r");
        } else if (first == '\n') {
            step = afterCr_ ? Step{1, std::nullopt} : key(1, "\r");
        } else if (first == 0) {
            // A NUL is the second half of CR NUL, or nothing: 0 starts an extended key.
            step = Step{1, std::nullopt};
        } else if (first == 8 || first == 127) {
            step = key(1, "\b");
        } else {
            step = key(1, std::string(1, static_cast<char>(first)));
        }
        afterCr_ = first == '\r';
        decodedBytes_ += step.consumed;
        if (step.overlong) skippingSequence_ = true;
        if (step.report) {
            if (reports_.size() == mostReportsHeld) reports_.pop_front();
            reports_.push_back(*step.report);
        }
        if (step.key) return step.key;
    }
    return std::nullopt;
}

std::optional<MouseReport> TerminalKeys::nextMouseReport() {
    if (reports_.empty()) return std::nullopt;
    MouseReport report = reports_.front();
    reports_.pop_front();
    return report;
}

std::optional<int> TerminalKeys::msUntilDecided(int64_t nowMs) const {
    if (decodedBytes_ >= held_.size() || held_[decodedBytes_] != esc || ended_) return std::nullopt;
    int64_t left = lastArrivalMs_ + escapeWaitMs_ - nowMs;
    return static_cast<int>(std::max<int64_t>(left, 0));
}

}  // namespace ehoardy::platform::line
