// Reading the terminal key by key without echo, and line by line as typed, edited here.
#include "platform/real/TerminalInput.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Signals.h"

namespace ehoardy::platform::real {

static_assert(sizeof(termios) <= 128, "room for the terminal settings");

// How often a line entry that waits on the terminal looks whether the board ended the node.
constexpr int hangUpLookMs = 1000;

TerminalInput::TerminalInput() {
    isTerminal_ = isatty(STDIN_FILENO) != 0;
    if (isTerminal_) {
        termios settings{};
        if (tcgetattr(STDIN_FILENO, &settings) == 0) {
            std::memcpy(saved_, &settings, sizeof settings);
            savedValid_ = true;
        }
    }
}

TerminalInput::~TerminalInput() {
    keyMode(false);
}

void TerminalInput::keyMode(bool on) {
    if (!isTerminal_ || !savedValid_ || on == inKeyMode_) return;
    termios settings{};
    std::memcpy(&settings, saved_, sizeof settings);
    if (on) {
        settings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        settings.c_cc[VMIN] = 0;
        settings.c_cc[VTIME] = 0;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
    inKeyMode_ = on;
}

bool TerminalInput::readAvailable() {
    if (closed_) return false;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (poll(&fd, 1, 0) <= 0) return false;
    char chunk[256];
    ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        closed_ = true;
        return false;
    }
    if (n > 0) bytes_.append(chunk, static_cast<size_t>(n));
    return n > 0;
}

void TerminalInput::waitForInput(int waitMs) {
    if (waitMs <= 0) return;
    // Bytes already read wait for the game to take them; only new input cuts the wait short.
    if (closed_) {
        poll(nullptr, 0, waitMs);
        return;
    }
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    poll(&fd, 1, waitMs);
}

std::optional<std::string> TerminalInput::decodeKey() {
    if (bytes_.empty()) return std::nullopt;
    auto take = [&](size_t n, std::string key) {
        bytes_.erase(0, n);
        return key;
    };
    unsigned char c = static_cast<unsigned char>(bytes_[0]);
    if (c == 0x1b && bytes_.size() >= 3 && (bytes_[1] == '[' || bytes_[1] == 'O')) {
        // Cursor and function keys as the terminal sends them.
        struct Sequence {
            const char* text;
            int scan;
        };
        static constexpr Sequence sequences[] = {
            {"[A", 72},   {"[B", 80},   {"[C", 77},   {"[D", 75},   {"[H", 71},   {"[F", 79},
            {"OA", 72},   {"OB", 80},   {"OC", 77},   {"OD", 75},   {"OH", 71},   {"OF", 79},
            {"OP", 59},   {"OQ", 60},   {"OR", 61},   {"OS", 62},   {"[5~", 73},  {"[6~", 81},
            {"[2~", 82},  {"[3~", 83},  {"[1~", 71},  {"[4~", 79},  {"[15~", 63}, {"[17~", 64},
            {"[18~", 65}, {"[19~", 66}, {"[20~", 67}, {"[21~", 68},
        };
        for (const auto& s : sequences) {
            size_t length = std::strlen(s.text);
            if (bytes_.compare(1, length, s.text) == 0)
                return take(1 + length, std::string{'\0', static_cast<char>(s.scan)});
        }
    }
    if (c == 0x1b && bytes_.size() >= 2 && bytes_[1] >= 'a' && bytes_[1] <= 'z') {
        // Alt+letter arrives as ESC and the letter.
        static constexpr int scans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
        return take(2, std::string{'\0', static_cast<char>(scans[bytes_[1] - 'a'])});
    }
    if (c == '\n' || c == '\r') {
        size_t n = (c == '\r' && bytes_.size() > 1 && bytes_[1] == '\n') ? 2 : 1;
        return take(n, "\r");
    }
    if (c == 127) return take(1, "\b");
    return take(1, std::string(1, static_cast<char>(c)));
}

std::string TerminalInput::readKey() {
    keyMode(true);
    readAvailable();
    auto key = decodeKey();
    return key ? *key : std::string{};
}

void TerminalInput::waitForMore() {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    poll(&fd, 1, hangUpLookMs);
    readAvailable();
}

namespace {

// What the terminal shows of the line as it is edited: on the terminal itself, as its own
// echo would be.
void echo(std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(STDIN_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<size_t>(n));
    }
}

// Takes the last character of `line` back: one byte, or the bytes of one UTF-8 character on
// a terminal that the system knows to be UTF-8.
bool eraseLast(std::string& line, bool utf8) {
    if (line.empty()) return false;
    if (utf8)
        while (line.size() > 1 && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80)
            line.pop_back();
    line.pop_back();
    echo("\b \b");
    return true;
}

}  // namespace

std::optional<std::string> TerminalInput::editLine() {
    termios settings{};
    std::memcpy(&settings, saved_, sizeof settings);
    const auto erase = static_cast<unsigned char>(settings.c_cc[VERASE]);
    const auto kill = static_cast<unsigned char>(settings.c_cc[VKILL]);
    const auto endOfFile = static_cast<unsigned char>(settings.c_cc[VEOF]);
    const bool utf8 = (settings.c_iflag & IUTF8) != 0;
    keyMode(true);
    std::string line;
    for (;;) {
        while (!bytes_.empty()) {
            auto c = static_cast<unsigned char>(bytes_[0]);
            bytes_.erase(0, 1);
            if (c == '\n' || c == '\r') {
                if (c == '\r' && !bytes_.empty() && bytes_[0] == '\n') bytes_.erase(0, 1);
                echo("\r\n");
                keyMode(false);
                return line;
            }
            if (c == 8 || c == 127 || (c == erase && erase != 0)) {
                eraseLast(line, utf8);
            } else if (c == kill && kill != 0) {
                while (eraseLast(line, utf8)) {
                }
            } else if (c == endOfFile && endOfFile != 0 && line.empty()) {
                closed_ = true;
                keyMode(false);
                return std::nullopt;
            } else if (c >= 32) {
                line += static_cast<char>(c);
                echo(std::string(1, static_cast<char>(c)));
            }
        }
        if (closed_) {
            keyMode(false);
            if (line.empty()) return std::nullopt;
            return line;
        }
        // The board ending the node (SIGHUP, SIGTERM) ends the entry as a closed input does.
        if (callerLeft()) {
            keyMode(false);
            return std::nullopt;
        }
        waitForMore();
    }
}

std::optional<std::string> TerminalInput::readLine() {
    if (isTerminal_ && savedValid_) return editLine();
    keyMode(false);
    for (;;) {
        auto lf = bytes_.find('\n');
        if (lf != std::string::npos) {
            std::string line = bytes_.substr(0, lf);
            bytes_.erase(0, lf + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        if (closed_) {
            if (bytes_.empty()) return std::nullopt;
            std::string line = bytes_;
            bytes_.clear();
            return line;
        }
        // The board ending the node (SIGHUP, SIGTERM) ends the entry as a closed input does;
        // the wait wakes now and then, as a signal just before it would not end it.
        if (callerLeft()) return std::nullopt;
        waitForMore();
    }
}

}  // namespace ehoardy::platform::real
