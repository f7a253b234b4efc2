// The remote front-end put together: the board, the screens and the pointer over one cell
// screen, sent to the caller as codes or as plain lines.
#include "remote/RemoteFrontEnd.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "look/ScreenTexts.h"
#include "remote/PlainText.h"
#include "remote/RemoteBoard.h"
#include "remote/RemotePointer.h"
#include "remote/RemoteScreen.h"
#include "remote/RemoteScreens.h"
#include "remote/TerminalLook.h"
#include "remote/TerminalShot.h"

namespace ehoardy::remote {

namespace {

class CallerScreen : public RemoteFrontEnd {
  public:
    CallerScreen(const TerminalSettings& settings, std::function<void(std::string_view)> send,
                 platform::Trace& trace, CallerLineTerminal line)
        : settings_(settings),
          send_(std::move(send)),
          trace_(trace),
          screen_(trace, settings.terminal != Terminal::plain),
          board_(screen_, [this] { wholeSend_ = true; }),
          screens_(screen_),
          pointer_(settings.terminal != Terminal::plain ? std::move(line.mouse)
                                                        : TerminalMouseLine{}),
          size_(std::move(line.size)) {
        if (settings.terminal != Terminal::plain)
            encoder_.emplace(
                settings.terminal == Terminal::avatar ? Emulation::avatar : Emulation::ansi,
                settings.characterSet);
        else
            // A message shown is printed then, with what changed before it: one drawn over
            // before the next send ("Rolling...") or the same again ("Make your selection(s)"
            // after a roll) is news to a caller who reads lines.
            screen_.setMessageListener([this] { print(plain_.update(screen_, true)); });
    }

    session::FrontEnd parts() override { return {board_, screens_, pointer_}; }

    void flush() override {
        if (!screen_.started()) return;
        std::string bytes;
        bool whole = wholeSend_ || !everSent_;
        if (encoder_) {
            if (wholeSend_) encoder_->redrawAll();
            bytes = encoder_->update(screen_.cells());
        } else {
            print(plain_.update(screen_));
            bytes = std::exchange(printed_, {});
        }
        bytes += smallScreenNotice(whole);
        wholeSend_ = false;
        everSent_ = true;
        if (!bytes.empty() && send_) send_(bytes);
    }

    bool notice(std::string_view text) override {
        if (!screen_.started()) return false;
        flush();
        trace_.console(text);
        std::string bytes;
        if (encoder_) {
            bytes = encoder_->notice(terminal::statusRow, text);
        } else {
            bytes = plainBytes(text, settings_.characterSet);
        }
        if (send_) send_(bytes);
        return true;
    }

    void finish() override {
        flush();
        if (encoder_ && screen_.started() && send_) send_(encoder_->closing());
    }

    // The screen as the caller has it once the changes are sent.
    bool writeShot(const std::string& path) const override {
        if (!encoder_) return writeTerminalShot(screen_.cells(), path);
        CellScreen shown;
        for (int row = 1; row <= CellScreen::rows; ++row)
            for (int column = 1; column <= CellScreen::columns; ++column)
                shown.set(row, column, encoder_->sentForm(screen_.cells().at(row, column)));
        return writeTerminalShot(shown, path);
    }

    const CellScreen& screen() const override { return screen_.cells(); }

  private:
    // The notice of a terminal smaller than the game's screens, at a whole screen and when the
    // size it reports changes; nothing while its size is unknown or large enough.
    std::string smallScreenNotice(bool wholeScreen) {
        std::optional<platform::line::TerminalSize> now = size_ ? size_() : std::nullopt;
        bool changed = now != noticedSize_;
        noticedSize_ = now;
        if (!now || (now->columns >= look::neededColumns && now->rows >= look::neededRows))
            return {};
        if (!wholeScreen && !changed) return {};
        std::string text = look::smallScreenNotice(now->columns, now->rows);
        trace_.console(text);
        if (encoder_) return encoder_->overwriteRow(1, text);
        return plainBytes(text, settings_.characterSet);
    }

    // Lines of plain text, traced as they are printed and sent at the next flush.
    void print(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            trace_.console(line);
            printed_ += plainBytes(line, settings_.characterSet);
        }
    }

    TerminalSettings settings_;
    std::function<void(std::string_view)> send_;
    platform::Trace& trace_;
    RemoteScreen screen_;
    RemoteBoard board_;
    RemoteScreens screens_;
    RemotePointer pointer_;
    std::optional<TerminalEncoder> encoder_;
    PlainText plain_;
    std::string printed_;
    bool wholeSend_ = false;
    bool everSent_ = false;
    std::function<std::optional<platform::line::TerminalSize>()> size_;
    std::optional<platform::line::TerminalSize> noticedSize_;
};

}  // namespace

std::unique_ptr<RemoteFrontEnd> makeRemoteFrontEnd(const TerminalSettings& settings,
                                                   std::function<void(std::string_view)> send,
                                                   platform::Trace& trace,
                                                   CallerLineTerminal line) {
    return std::make_unique<CallerScreen>(settings, std::move(send), trace, std::move(line));
}

}  // namespace ehoardy::remote
