// Taking the telnet commands out of a caller's input and answering them.
#include "platform/line/TelnetFilter.h"

namespace ehoardy::platform::line {

using namespace telnet;

namespace {

bool weSupport(unsigned char option) {
    return option == echo || option == suppressGoAhead || option == binary;
}

bool weAccept(unsigned char option) {
    return option == suppressGoAhead || option == binary || option == naws;
}

// NAWS's four bytes: the width, then the height, each high byte first.
constexpr size_t windowSizeBytes = 4;

std::string command(unsigned char verb, unsigned char option) {
    return std::string{static_cast<char>(iac), static_cast<char>(verb), static_cast<char>(option)};
}

}  // namespace

std::string TelnetFilter::opening() {
    std::string out;
    for (unsigned char option : {echo, suppressGoAhead, binary}) {
        if (ours_[option].enabled || ours_[option].asked) continue;
        ours_[option].asked = true;
        out += command(will, option);
    }
    if (!theirs_[naws].enabled && !theirs_[naws].asked) {
        theirs_[naws].asked = true;
        out += command(doCommand, naws);
    }
    return out;
}

void TelnetFilter::onRequest(unsigned char verb, unsigned char option, std::string& answers) {
    bool mine = verb == doCommand || verb == dont;
    bool wantsOn = verb == doCommand || verb == will;
    OptionState& state = mine ? ours_[option] : theirs_[option];
    bool allowed = mine ? weSupport(option) : weAccept(option);
    unsigned char yes = mine ? will : doCommand;
    unsigned char no = mine ? wont : dont;
    if (wantsOn) {
        if (state.enabled) return;
        if (!allowed) {
            if (!state.refused) answers += command(no, option);
            state.refused = true;
            return;
        }
        state.enabled = true;
        if (state.asked)
            state.asked = false;  // the answer to our own request
        else
            answers += command(yes, option);
        return;
    }
    if (state.asked) {
        state.asked = false;  // our request refused
    } else if (state.enabled) {
        state.enabled = false;
        answers += command(no, option);
    }
    if (!mine && option == naws) windowSize_.reset();
}

void TelnetFilter::onCommand(unsigned char byte, std::string& data) {
    if (byte == iac) {
        data += static_cast<char>(byte);
        state_ = State::data;
    } else if (byte >= will && byte <= dont) {
        verb_ = byte;
        state_ = State::option;
    } else if (byte == sb) {
        state_ = State::subnegotiationOption;
    } else {
        state_ = State::data;  // NOP, GA, AYT, BRK and the like: nothing to do
    }
}

void TelnetFilter::receive(std::string_view raw, std::string& data, std::string& answers) {
    for (char c : raw) {
        auto byte = static_cast<unsigned char>(c);
        switch (state_) {
            case State::data:
                if (byte == iac)
                    state_ = State::command;
                else
                    data += c;
                break;
            case State::command:
                onCommand(byte, data);
                break;
            case State::option:
                onRequest(verb_, byte, answers);
                state_ = State::data;
                break;
            case State::subnegotiationOption:
                inWindowSize_ = byte == naws;
                windowBytes_.clear();
                state_ = byte == iac ? State::subnegotiationCommand : State::subnegotiation;
                break;
            // A subnegotiation's bytes are thrown away as they come, however many: none of
            // them is ever a key, and none is kept but NAWS's four.
            case State::subnegotiation:
                if (byte == iac)
                    state_ = State::subnegotiationCommand;
                else
                    keepWindowByte(c);
                break;
            case State::subnegotiationCommand:
                if (byte == se) {
                    endSubnegotiation();
                    state_ = State::data;
                } else if (byte == iac) {
                    keepWindowByte(c);  // a 255 of the subnegotiation's own
                    state_ = State::subnegotiation;
                } else {
                    inWindowSize_ = false;
                    onCommand(byte, data);  // broken off by another command: that one counts
                }
                break;
        }
    }
}

void TelnetFilter::keepWindowByte(char byte) {
    if (inWindowSize_ && windowBytes_.size() <= windowSizeBytes) windowBytes_ += byte;
}

void TelnetFilter::endSubnegotiation() {
    if (!inWindowSize_) return;
    inWindowSize_ = false;
    if (windowBytes_.size() != windowSizeBytes) return;
    auto at = [&](size_t n) { return static_cast<unsigned char>(windowBytes_[n]); };
    TerminalSize size{at(0) * 256 + at(1), at(2) * 256 + at(3)};
    // 0 is a side the client does not know.
    if (size.columns > 0 && size.rows > 0)
        windowSize_ = size;
    else
        windowSize_.reset();
}

std::string TelnetFilter::encode(std::string_view data) const {
    std::string out;
    out.reserve(data.size() + data.size() / 8);
    bool binaryMode = ours_[binary].enabled;
    for (size_t i = 0; i < data.size(); ++i) {
        auto byte = static_cast<unsigned char>(data[i]);
        out += data[i];
        if (byte == iac) out += data[i];
        if (byte == '\r' && !binaryMode && (i + 1 == data.size() || data[i + 1] != '\n'))
            out += '\0';
    }
    return out;
}

}  // namespace ehoardy::platform::line
