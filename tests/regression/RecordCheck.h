// The checks made before a run is recorded: that the run went through its whole script. A
// script whose `until` text never shows makes the harness hold back every line after it, so
// that the run ends idle; such a run is no case worth recording.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace ehoardy::test {

// The first `until` line of the script whose text the trace does not show after the text of
// the one before it, with its line number; nothing when every one shows in order.
std::optional<std::string> unmetUntil(const std::string& script, const std::string& trace);

// The first `shot` line of the script that wrote none of `shots`, with its line number; a
// shot after the run's last wait for input is never taken.
std::optional<std::string> untakenShot(const std::string& script,
                                       const std::map<std::string, std::string>& shots);

}  // namespace ehoardy::test
