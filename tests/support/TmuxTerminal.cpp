// Driving a pane of a tmux server of the test's own.
#include "support/TmuxTerminal.h"

#include <signal.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "support/Desktop.h"

namespace ehoardy::test {

namespace {

// The text in single quotes for the shell.
std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

}  // namespace

TmuxTerminal::TmuxTerminal(const std::string& command, const std::filesystem::path& folder)
    : socket_((socketFolder_.path() / "tmux").string()) {
    tmux("-f /dev/null new-session -d -x 80 -y 24 -c " + shellQuoted(folder.string()) + " " +
         shellQuoted(command));
    tmux("set-option -g remain-on-exit off");
}

TmuxTerminal::~TmuxTerminal() {
    tmux("kill-server");
}

std::string TmuxTerminal::tmux(const std::string& arguments) {
    return shellOutput("tmux -S " + shellQuoted(socket_) + " " + arguments + " 2>&1");
}

void TmuxTerminal::keys(const std::string& keys, bool literally) {
    tmux(std::string("send-keys ") + (literally ? "-l " : "") + shellQuoted(keys));
}

std::string TmuxTerminal::paneFormat(const std::string& format) {
    std::string shown = tmux("display-message -p " + shellQuoted(format));
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r'))
        shown.pop_back();
    return shown;
}

void TmuxTerminal::resize(int columns, int rows) {
    tmux("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string TmuxTerminal::screen() {
    return tmux("capture-pane -p");
}

std::string TmuxTerminal::screenWithColours() {
    return tmux("capture-pane -p -e");
}

std::string TmuxTerminal::row(int row) {
    std::istringstream lines(screen());
    std::string line;
    for (int i = 0; i < row && std::getline(lines, line); ++i) {
    }
    return line;
}

bool TmuxTerminal::waitForScreen(const std::string& text, std::chrono::milliseconds limit) {
    return waitForScreenWhere(
        [&](const std::string& shown) { return shown.find(text) != std::string::npos; }, limit);
}

int TmuxTerminal::waitForAnyOf(const std::vector<std::string>& texts,
                               std::chrono::milliseconds limit) {
    int found = -1;
    waitForScreenWhere(
        [&](const std::string& shown) {
            for (size_t i = 0; i < texts.size(); ++i)
                if (shown.find(texts[i]) != std::string::npos) found = static_cast<int>(i);
            return found >= 0;
        },
        limit);
    return found;
}

bool TmuxTerminal::waitForScreenWhere(const std::function<bool(const std::string&)>& shown,
                                      std::chrono::milliseconds limit) {
    return waitFor([&] { return shown(screen()); }, limit);
}

int TmuxTerminal::panePid() {
    std::string pid = tmux("display-message -p '#{pane_pid}'");
    return pid.empty() ? -1 : std::stoi(pid);
}

void TmuxTerminal::killPane() {
    tmux("kill-pane");
}

bool processRuns(int pid) {
    if (pid <= 0 || kill(pid, 0) != 0) return false;
    std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(status, text);
    size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() || text[close + 2] != 'Z';
}

}  // namespace ehoardy::test
