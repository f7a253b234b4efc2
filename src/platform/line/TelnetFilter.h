// The telnet protocol on a caller's socket: commands taken out of the input and answered,
// data bytes 255 and CRs written as the protocol wants them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ehoardy::platform::line {

namespace telnet {
constexpr unsigned char iac = 255, dont = 254, doCommand = 253, wont = 252, will = 251, sb = 250,
                        se = 240;
constexpr unsigned char binary = 0, echo = 1, suppressGoAhead = 3;
}  // namespace telnet

// The options are settled one at a time with WILL, WONT, DO and DONT. Our side does ECHO (the
// program shows what it wants of the caller's typing), SUPPRESS-GO-AHEAD and BINARY; the
// caller's side may do SUPPRESS-GO-AHEAD and BINARY; every other option is refused, once.
// Nothing is ever answered that does not change an option's state, so two ends that both
// answer cannot loop. CR LF and CR NUL are left in the data: the key decoder makes Enter of
// them, as it does for a board's standard input, which can carry them too.
class TelnetFilter {
  public:
    // What the door sends at the start: WILL ECHO and WILL SUPPRESS-GO-AHEAD put the caller's
    // client into character-at-a-time mode without local echo (else the client would echo
    // the keys and send whole lines), WILL BINARY lets the code-page-437 bytes above 127
    // through clients that keep to 7-bit data otherwise.
    std::string opening();

    // Takes raw bytes from the socket: their data goes to `data`, the answers the commands
    // need to `answers`. A command split over two calls is kept until it is whole.
    void receive(std::string_view raw, std::string& data, std::string& answers);

    // The data as it goes on the socket: 255 doubled, and outside binary mode a CR not
    // followed by LF sent as CR NUL.
    std::string encode(std::string_view data) const;

    bool weDo(unsigned char option) const { return ours_[option].enabled; }
    bool theyDo(unsigned char option) const { return theirs_[option].enabled; }

  private:
    struct OptionState {
        bool enabled = false;
        bool asked = false;    // we asked for it and no answer has come yet
        bool refused = false;  // we refused it once and do not again
    };
    void onRequest(unsigned char verb, unsigned char option, std::string& answers);
    // The byte after an IAC.
    void onCommand(unsigned char byte, std::string& data);

    enum class State { data, command, option, subnegotiation, subnegotiationCommand };
    State state_ = State::data;
    unsigned char verb_ = 0;
    std::array<OptionState, 256> ours_{};
    std::array<OptionState, 256> theirs_{};
};

}  // namespace ehoardy::platform::line
