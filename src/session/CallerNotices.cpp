// The local edition's notices on the caller's line.
#include "session/CallerNotices.h"

#include <memory>
#include <string_view>

#include "look/ScreenTexts.h"
#include "platform/line/SocketText.h"
#include "session/Run.h"

namespace ehoardy::session {

CallerNotices::CallerNotices(Run& run) : run_(run) {
    // The caller's socket is known once the drop file names it, which may be in the middle of
    // a step that then fails: each write looks again.
    auto socket = std::make_shared<platform::line::SocketText>(
        [&run] { return static_cast<int>(run.caller.info.socketHandle); });
    run.platform.console().setCopy([socket](std::string_view text) { socket->write(text); });
    // On the graphics screen a local caller plays in the window, which has no plain line.
    run.platform.setWaitNotice([&run] {
        if (!run.graphicsMode)
            run.platform.console().write(look::waitingForAnotherNode, 7, 0, true);
    });
}

CallerNotices::~CallerNotices() {
    run_.platform.console().setCopy(nullptr);
    run_.platform.setWaitNotice(nullptr);
}

}  // namespace ehoardy::session
