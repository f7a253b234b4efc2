// The terminal's mouse reports switched on and off: xterm's button-event mode (1002) with SGR
// coordinates (1006), which xterm, PuTTY, tmux, SyncTERM and most web terminals speak; off
// again at every end, a deadly signal's included, so that a caller's terminal is never left
// sending reports to the shell after the door.
#pragma once

#include <string_view>

namespace ehoardy::platform::line {

inline constexpr std::string_view mouseReportsOnBytes = "\x1b[?1002h\x1b[?1006h";
inline constexpr std::string_view mouseReportsOffBytes = "\x1b[?1006l\x1b[?1002l";

// The descriptor the reports were switched on for, where the path of a deadly signal switches
// them off; -1 when they are off.
void noteMouseReports(int fd) noexcept;
// The switch-off written once when the reports are on, never waiting (a line that takes
// nothing just misses it), with async-signal-safe calls only: for the path of a deadly signal,
// and for the end of a line whose input has ended while its output may still be shown.
void switchMouseReportsOffAtOnce() noexcept;

}  // namespace ehoardy::platform::line
