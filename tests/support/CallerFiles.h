// The files that bring a caller to the remote edition in the tests: the hand-off file the
// local edition writes and a board's DOOR32.SYS or BBSDEV.DRP.
#pragma once

#include <string>

namespace ehoardy::test {

// "horemote.dta" for Ann Lee on a line at 38400 with `minutes` left and `emulation` (0 plain,
// 1 ANSI, 2 AVATAR, 5 a console), the fields at their widths.
std::string handOffFile(const std::string& emulation = "1", const std::string& minutes = "45");

// DOOR32.SYS of Ann Lee: `commType` (0 local, 1 serial, 2 telnet) and the line's `handle`,
// 38400, 45 minutes, ANSI, node 1.
std::string door32Sys(const std::string& commType, const std::string& handle = "-1");

// BBSDEV.DRP of Ann Lee: the line's `kind` (local, stdio, socket) and its `parameters` (the
// socket's number), an ANSI terminal of `columns` by `rows` in `charset`, no deadline, node 1.
std::string bbsDevDrp(const std::string& kind, const std::string& parameters = "",
                      const std::string& charset = "IBM437", const std::string& columns = "80",
                      const std::string& rows = "25");

}  // namespace ehoardy::test
