// Runs of the program in a real window under Xvfb, driven with xdotool.
#include "scripted/WindowRun.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/ProgramRun.h"

namespace ehoardy::test {

namespace {
using namespace std::chrono_literals;

// The value of NAME in xdotool's "--shell" output (NAME=value lines).
int shellValue(const std::string& text, const std::string& name) {
    size_t at = text.find(name + "=");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + name.size() + 1);
}
}  // namespace

WindowRun::WindowRun(const WindowRunOptions& options)
    : x_(options.desktopWidth, options.desktopHeight) {
    if (options.input) folder_.write("input.txt", *options.input);
    if (!x_.running()) return;
    test::ProgramRun run{EHOARDY_BINARY,
                         options.arguments,
                         // No Wayland display: the window opens on the virtual X server alone. The
                         // window's system libraries (X11, Mesa, D-Bus) keep memory to the end of
                         // the process and unload some of it before a leak check could name it; the
                         // game's own memory is checked by every headless run.
                         {{"DISPLAY", x_.name()},
                          {"WAYLAND_DISPLAY", "ehoardy-no-such-display"},
                          {"EHOARDY_TRACE", folder_.file("trace.txt").string()},
                          {"ASAN_OPTIONS", "detect_leaks=0"}},
                         folder_.path(),
                         folder_.file("out.txt"),
                         folder_.file("err.txt")};
    if (options.input) run.stdinPath = folder_.file("input.txt");
    pid_ = test::startProgram(run);
}

WindowRun::~WindowRun() {
    if (pid_ > 0 && !ended()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::string WindowRun::trace() const {
    return folder_.read("trace.txt");
}

bool WindowRun::waitUntilShown(const std::string& part, std::chrono::milliseconds limit) const {
    return test::waitFor([&] { return shows(part); }, limit);
}

std::string WindowRun::standardOutput() const {
    return folder_.read("out.txt");
}

std::string WindowRun::standardError() const {
    return folder_.read("err.txt");
}

std::string WindowRun::window() const {
    std::string found;
    test::waitFor(
        [&] {
            found = xdotool("search --name Hoardy");
            return !found.empty();
        },
        10s);
    return found.substr(0, found.find('\n'));
}

WindowRun::Geometry WindowRun::geometry(const std::string& window) const {
    std::string shell = xdotool("getwindowgeometry --shell " + window);
    return {shellValue(shell, "X"), shellValue(shell, "Y"), shellValue(shell, "WIDTH"),
            shellValue(shell, "HEIGHT")};
}

test::ScreenImage WindowRun::shot(const std::string& window) const {
    Geometry g = geometry(window);
    return x_.screenshot(g.x, g.y, g.width, g.height);
}

bool WindowRun::typeUntilShown(const std::string& key, const std::string& part) const {
    for (int tries = 0; tries < 5; ++tries) {
        xdotool("key " + key);
        if (waitUntilShown(part, 2s)) return true;
    }
    return false;
}

bool WindowRun::ended() {
    if (!ended_ && pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return ended_;
}

bool WindowRun::running() {
    return pid_ > 0 && !ended();
}

bool WindowRun::endsWithCodeZero(std::chrono::milliseconds limit) {
    if (pid_ <= 0) return false;
    bool endedInTime = test::waitFor([&] { return ended(); }, limit);
    if (!endedInTime) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        ended_ = true;
    }
    return endedInTime && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
}

}  // namespace ehoardy::test
