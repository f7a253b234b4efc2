// The game board on the caller's screen: the live elements over the board's fixed content,
// the message line, the selection frame and the make-up calendar.
#pragma once

#include <functional>
#include <utility>

#include "remote/RemoteScreen.h"
#include "remote/TerminalLook.h"
#include "session/Screens.h"

namespace ehoardy::remote {

class RemoteBoard : public session::Board {
  public:
    // `opened` is called at every open: the next send is a whole screen.
    RemoteBoard(RemoteScreen& screen, std::function<void()> opened)
        : s_(screen), opened_(std::move(opened)) {}

    void open() override;
    void background() override;
    void playerName(std::string_view name) override;
    void minutes(int minutesLeft) override;
    void dayCounters(const session::DayCounters& counters) override;
    void daysPlayed(int days) override;
    void scores(int32_t player, int32_t computer) override;
    void points(int32_t points) override;
    void turnLabel(std::string_view label) override;
    void die(rules::Place place, session::DieLook look, int face) override;
    void sumBox() override;
    void sum(int32_t value) override;
    void delayIndicator(int setting) override;
    void delayKnob(int setting) override;
    void clearMessage() override;
    void message(std::string_view text) override;
    void showSelectionFrame(rules::Place place) override;
    void hideSelectionFrame(rules::Place place) override;
    bool cursorKeysMoveSelection() const override { return terminal::cursorKeysMoveTheSelection; }
    void clearCalendarArea() override;
    void calendar(std::string_view month) override;
    void calendarDay(int day, bool played) override;
    void entryCharacter(int position, std::string_view character) override;
    void clearEntry() override;

  private:
    void knob(int setting);
    void selectionFrame(rules::Place place, bool shown);

    RemoteScreen& s_;
    std::function<void()> opened_;
};

}  // namespace ehoardy::remote
