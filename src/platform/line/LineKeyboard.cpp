// Keeping the caller's keys until they are read.
#include "platform/line/LineKeyboard.h"

namespace ehoardy::platform::line {

void LineKeyboard::decode(int64_t nowMs) {
    while (auto key = keys_.next(nowMs))
        if (held_.size() < mostKeysHeld) held_.push_back(std::move(*key));
    while (auto report = keys_.nextMouseReport())
        mouse_.apply(*report);
}

void LineKeyboard::add(std::string_view bytes, int64_t nowMs) {
    keys_.add(bytes, nowMs);
    decode(nowMs);
}

std::string LineKeyboard::take(int64_t nowMs) {
    decode(nowMs);
    if (held_.empty()) return {};
    std::string key = std::move(held_.front());
    held_.pop_front();
    return key;
}

void LineKeyboard::endOfInput() {
    keys_.endOfInput();
}

}  // namespace ehoardy::platform::line
