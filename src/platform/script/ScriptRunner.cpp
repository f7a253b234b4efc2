// The scripted mode's harness: when each line of the script takes effect.
#include "platform/script/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/Png.h"
#include "platform/RunEnd.h"

namespace ehoardy::platform::script {

namespace {
using namespace std::chrono;
}

std::optional<VirtualMs> parseClockStart(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string copy(text);
    char tail = 0;
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                    &second, &tail) != 6)
        return std::nullopt;
    year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 ||
        second < 0)
        return std::nullopt;
    auto days = sys_days{date}.time_since_epoch().count();
    return (static_cast<VirtualMs>(days) * 86400 + VirtualMs{hour} * 3600 + VirtualMs{minute} * 60 +
            second) *
           1000;
}

ClockReading clockAt(VirtualMs ms) {
    VirtualMs dayNumber = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
    VirtualMs inDay = ms - dayNumber * 86400000;
    year_month_day date{sys_days{std::chrono::days{dayNumber}}};
    ClockReading reading;
    reading.year = static_cast<int>(date.year());
    reading.month = static_cast<int>(static_cast<unsigned>(date.month()));
    reading.day = static_cast<int>(static_cast<unsigned>(date.day()));
    auto seconds = inDay / 1000;
    reading.hour = static_cast<int>(seconds / 3600);
    reading.minute = static_cast<int>(seconds / 60 % 60);
    reading.second = static_cast<int>(seconds % 60);
    reading.secondsSinceMidnight = static_cast<double>(inDay) / 1000.0;
    return reading;
}

std::string clockStartText(VirtualMs ms) {
    ClockReading c = clockAt(ms);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second);
    return text;
}

ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, VirtualMs start, std::string shotsFolder,
                           const Framebuffer& frame, MouseDriver& mouse, int startLine)
    : lines_(std::move(lines)),
      start_(start),
      now_(start),
      shotsFolder_(std::move(shotsFolder)),
      frame_(frame),
      mouse_(mouse),
      resumeLine_(std::max(startLine, 1)) {
    while (position_ < lines_.size() && lines_[position_].lineNumber < startLine)
        ++position_;
    untilAtOrAfter_.assign(lines_.size(), false);
    for (size_t i = lines_.size(); i-- > 0;)
        untilAtOrAfter_[i] =
            lines_[i].kind == LineKind::until || (i + 1 < lines_.size() && untilAtOrAfter_[i + 1]);
    bool inputSeen = false;
    for (const auto& line : lines_) {
        if (line.deliversInput()) inputSeen = true;
        if (line.kind == LineKind::nomouse) {
            if (inputSeen) throw ScriptError{line.lineNumber, "nomouse must come before any input"};
            mousePresent_ = false;
        }
    }
    advance();
}

void ScriptRunner::poll() {
    now_ += pollMs;
    if (now_ - start_ > runLimitMs) throw HarnessStop{"script exhausted"};
    advance();
}

bool ScriptRunner::untilAhead() const {
    return position_ < lines_.size() && untilAtOrAfter_[position_];
}

void ScriptRunner::shown(std::string_view text) {
    if (untilAhead()) shownSinceUntil_.emplace_back(text);
}

bool ScriptRunner::untilMet(const std::string& text) {
    for (; shownChecked_ < shownSinceUntil_.size(); ++shownChecked_) {
        if (shownSinceUntil_[shownChecked_].find(text) != std::string::npos) {
            // What was shown after the matching event counts for the next until.
            shownSinceUntil_.erase(shownSinceUntil_.begin(),
                                   shownSinceUntil_.begin() + static_cast<long>(shownChecked_) + 1);
            shownChecked_ = 0;
            return true;
        }
    }
    return false;
}

void ScriptRunner::takeShot(const std::string& file) const {
    std::string path = file.find('/') == std::string::npos ? shotsFolder_ + "/" + file : file;
    bool written = shotWriter_ ? shotWriter_(path) : writePng(frame_, path);
    if (!written) std::fprintf(stderr, "shot: cannot write %s\n", path.c_str());
}

void ScriptRunner::advance() {
    while (position_ < lines_.size()) {
        const ScriptLine& line = lines_[position_];
        switch (line.kind) {
            case LineKind::key:
            case LineKind::type:
            case LineKind::click:
            case LineKind::bytes:
            case LineKind::hangup:
                return;  // waits for the program to read that input
            case LineKind::until:
                if (!untilMet(line.text)) return;
                resumeLine_ = line.lineNumber + 1;
                break;
            case LineKind::wait:
                if (!waitDeadline_) {
                    // A wait beyond the run's limit ends at the limit as waiting it out would,
                    // and its milliseconds never overflow the clock.
                    double ms = std::min(line.seconds * 1000.0 + 0.5,
                                         static_cast<double>(runLimitMs + pollMs));
                    waitDeadline_ = now_ + static_cast<VirtualMs>(ms);
                }
                if (now_ < *waitDeadline_) return;
                waitDeadline_.reset();
                break;
            case LineKind::mouse:
                mouse_.hostMoved(line.horizontal, line.vertical);
                mouse_.hostButtons(line.buttons);
                break;
            case LineKind::nomouse:
                break;
            case LineKind::dice:
            case LineKind::draw:
                draws_.insert(draws_.end(), line.draws.begin(), line.draws.end());
                break;
            case LineKind::shot:
                takeShot(line.text);
                break;
            case LineKind::fail:
                failures_.push_back(Failure{line.op, line.name, line.err, line.count});
                break;
            case LineKind::failstep:
                stepFailures_.emplace_back(line.step, line.err);
                break;
            case LineKind::killstep:
                killSteps_.push_back(line.step);
                break;
            case LineKind::stopstep:
                stopSteps_.push_back(line.step);
                break;
            case LineKind::tracesteps:
                tracingSteps_ = true;
                break;
        }
        ++position_;
    }
}

void ScriptRunner::delivered() {
    resumeLine_ = lines_[position_].lineNumber + 1;
    ++position_;
    keyIndex_ = 0;
    advance();
}

std::string ScriptRunner::takeKey() {
    if (exhausted() || lines_[position_].kind != LineKind::key) return {};
    const auto& keys = lines_[position_].keys;
    std::string key = keys[keyIndex_++];
    if (keyIndex_ >= keys.size()) delivered();
    return key;
}

std::optional<std::string> ScriptRunner::takeLine() {
    if (exhausted() || lines_[position_].kind != LineKind::type) return std::nullopt;
    std::string text = lines_[position_].text;
    delivered();
    return text;
}

MouseReading ScriptRunner::readMouse() {
    if (exhausted() || lines_[position_].kind != LineKind::click) return mouse_.read();
    const auto& line = lines_[position_];
    mouse_.hostMoved(line.horizontal, line.vertical);
    mouse_.hostButtons(1);
    MouseReading reading = mouse_.read();
    mouse_.hostButtons(0);
    delivered();
    return reading;
}

std::optional<Arrival> ScriptRunner::takeArrival() {
    // A caller's line has no mouse: a click is passed over as soon as it is reached.
    while (!exhausted() && lines_[position_].kind == LineKind::click)
        delivered();
    if (exhausted()) return std::nullopt;
    const ScriptLine& line = lines_[position_];
    Arrival arrival;
    switch (line.kind) {
        case LineKind::key:
            arrival.bytes = line.arrivals[keyIndex_++];
            if (keyIndex_ >= line.arrivals.size()) delivered();
            return arrival;
        case LineKind::type:
        case LineKind::bytes:
            arrival.bytes = line.arrivals.front();
            delivered();
            return arrival;
        case LineKind::hangup:
            arrival.hangup = true;
            delivered();
            return arrival;
        default:
            return std::nullopt;
    }
}

bool ScriptRunner::takeHangUp() {
    if (exhausted() || lines_[position_].kind != LineKind::hangup) return false;
    delivered();
    return true;
}

std::optional<double> ScriptRunner::nextDraw() {
    if (drawAt_ >= draws_.size()) return std::nullopt;
    return draws_[drawAt_++];
}

std::optional<int> ScriptRunner::injectedFailure(FileOp op, std::string_view name) {
    ++stepNumber_;
    for (const auto& [step, err] : stepFailures_)
        if (step == stepNumber_) return err;
    auto base = name.substr(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1);
    for (auto& failure : failures_) {
        if (failure.remaining <= 0 || failure.op != op) continue;
        if (failure.name == "*" || failure.name == name || failure.name == base) {
            --failure.remaining;
            return failure.err;
        }
    }
    return std::nullopt;
}

bool ScriptRunner::killsAt(int step) const {
    return std::find(killSteps_.begin(), killSteps_.end(), step) != killSteps_.end();
}

bool ScriptRunner::stopsAt(int step) const {
    return std::find(stopSteps_.begin(), stopSteps_.end(), step) != stopSteps_.end();
}

}  // namespace ehoardy::platform::script
