// The telnet protocol on a caller's socket: commands taken out of the input and answered,
// data bytes 255 and CRs written as the protocol wants them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/line/TerminalSize.h"

namespace ehoardy::platform::line {

namespace telnet {
constexpr unsigned char iac = 255, dont = 254, doCommand = 253, wont = 252, will = 251, sb = 250,
                        se = 240;
constexpr unsigned char binary = 0, echo = 1, suppressGoAhead = 3, naws = 31;
}  // namespace telnet

// The options are settled one at a time with WILL, WONT, DO and DONT. Our side does ECHO (the
// program shows what it wants of the caller's typing), SUPPRESS-GO-AHEAD and BINARY; the
// caller's side may do SUPPRESS-GO-AHEAD, BINARY and NAWS (it tells its window's size, at
// once and whenever the window changes); every other option is refused, once.
// Nothing is ever answered that does not change an option's state, so two ends that both
// answer cannot loop. CR LF and CR NUL are left in the data: the key decoder makes Enter of
// them, as it does for a board's standard input, which can carry them too.
class TelnetFilter {
  public:
    // What the door sends at the start: WILL ECHO and WILL SUPPRESS-GO-AHEAD put the caller's
    // client into character-at-a-time mode without local echo (else the client would echo
    // the keys and send whole lines), WILL BINARY lets the code-page-437 bytes above 127
    // through clients that keep to 7-bit data otherwise, DO NAWS asks for the window's size.
    std::string opening();

    // Takes raw bytes from the socket: their data goes to `data`, the answers the commands
    // need to `answers`. A command split over two calls is kept until it is whole.
    void receive(std::string_view raw, std::string& data, std::string& answers);

    // The data as it goes on the socket: 255 doubled, and outside binary mode a CR not
    // followed by LF sent as CR NUL.
    std::string encode(std::string_view data) const;

    bool weDo(unsigned char option) const { return ours_[option].enabled; }
    bool theyDo(unsigned char option) const { return theirs_[option].enabled; }
    // The window's size the client last reported whole; nothing before one, and nothing once
    // it reported 0 (a side it does not know) or switched NAWS off.
    std::optional<TerminalSize> windowSize() const { return windowSize_; }

  private:
    struct OptionState {
        bool enabled = false;
        bool asked = false;    // we asked for it and no answer has come yet
        bool refused = false;  // we refused it once and do not again
    };
    void onRequest(unsigned char verb, unsigned char option, std::string& answers);
    // The byte after an IAC.
    void onCommand(unsigned char byte, std::string& data);
    // A byte of a subnegotiation, kept while it is NAWS's.
    void keepWindowByte(char byte);
    // A subnegotiation's IAC SE: the window's size when it was NAWS of four bytes.
    void endSubnegotiation();

    enum class State {
        data,
        command,
        option,
        subnegotiationOption,
        subnegotiation,
        subnegotiationCommand
    };
    State state_ = State::data;
    unsigned char verb_ = 0;
    // NAWS's bytes, IAC IAC as one 255; more than its four make it no report.
    bool inWindowSize_ = false;
    std::string windowBytes_;
    std::optional<TerminalSize> windowSize_;
    std::array<OptionState, 256> ours_{};
    std::array<OptionState, 256> theirs_{};
};

}  // namespace ehoardy::platform::line
