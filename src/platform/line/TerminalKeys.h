// The keys a caller's terminal sends, decoded into the keys the PC keyboard gave.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace ehoardy::platform::line {

// A report of the terminal's mouse: xterm's SGR form (ESC [ < b ; column ; row M, m for a
// release) and the older one of three bytes (ESC [ M b+32 column+32 row+32).
struct MouseReport {
    enum class Kind { press, release, motion, wheel };
    Kind kind = Kind::press;
    int button = 0;  // 0 left, 1 middle, 2 right; a release of the older form: -1, all of them
    int column = 0;  // from 1
    int row = 0;
    bool operator==(const MouseReport&) const = default;
};

// Bytes go in as they arrive; keys come out in the program's key format: one character, or
// the character 0 followed by the scan code. CR, CR LF and CR NUL are Enter (13), 8 and 127
// Backspace (8), the escape sequences of the cursor, editing and function keys their extended
// keys, ESC and a letter Alt+letter. A terminal sends Esc as the same byte that starts the
// sequences, so an ESC (or the start of a sequence) that nothing has followed is held until
// `escapeWaitMs` have passed since the last arrival, or the input has ended; with a wait of 0
// every arrival is taken as whole. The mouse's reports are taken out of the keys as they are
// decoded and kept, in order, for `nextMouseReport`.
class TerminalKeys {
  public:
    static constexpr int defaultEscapeWaitMs = 100;

    explicit TerminalKeys(int escapeWaitMs = defaultEscapeWaitMs) : escapeWaitMs_(escapeWaitMs) {}

    void add(std::string_view bytes, int64_t nowMs);
    // The next key, or nothing when no whole key is held yet.
    std::optional<std::string> next(int64_t nowMs);
    // No more bytes will come: what is held is decided as it stands.
    void endOfInput() { ended_ = true; }
    // How long until a held start of a sequence is decided; nothing when none is held. A
    // caller waits on its line no longer than this before asking again.
    std::optional<int> msUntilDecided(int64_t nowMs) const;
    // The next mouse report decoded; at most `mostReportsHeld` are kept, the oldest dropped.
    std::optional<MouseReport> nextMouseReport();
    static constexpr size_t mostReportsHeld = 64;

  private:
    bool decided(int64_t nowMs) const;

    int escapeWaitMs_ = defaultEscapeWaitMs;
    // The bytes of the last arrivals; those before `decodedBytes_` are decoded already.
    std::string held_;
    size_t decodedBytes_ = 0;
    int64_t lastArrivalMs_ = 0;
    // A CR was the last byte taken, so an LF or NUL right after it belongs to the same Enter.
    bool afterCr_ = false;
    // Inside the parameters of a sequence longer than any key's, which are dropped.
    bool skippingSequence_ = false;
    bool ended_ = false;
    std::deque<MouseReport> reports_;
};

}  // namespace ehoardy::platform::line
