// `ehoardy` in a real window on a virtual X server of its own, started as a sysop or a desktop
// menu starts it (no scripted mode), for the tests of the window.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "scripted/ScriptedRun.h"
#include "support/Desktop.h"

namespace ehoardy::test {

struct WindowRunOptions {
    // The virtual desktop's size.
    int desktopWidth = 1024;
    int desktopHeight = 768;
    std::vector<std::string> arguments = {"LOCAL"};
    // Standard input: a file with these bytes, or /dev/null (as a desktop menu gives) when none.
    std::optional<std::string> input = "Ann Lee\n";
};

class WindowRun {
  public:
    explicit WindowRun(const WindowRunOptions& options = {});
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    bool started() const { return pid_ > 0; }
    std::string trace() const;
    bool shows(const std::string& part) const { return trace().find(part) != std::string::npos; }
    // Waits until the trace shows `part`.
    bool waitUntilShown(const std::string& part, std::chrono::milliseconds limit) const;
    std::string standardOutput() const;
    std::string standardError() const;
    // xdotool on the virtual display, with its output.
    std::string xdotool(const std::string& arguments) const { return x_.xdotool(arguments); }
    // The virtual display, and its end.
    const test::VirtualDisplay& display() const { return x_; }
    void endDisplay() { x_.stop(); }
    // The id of the program's window, waited for; empty when none came.
    std::string window() const;
    struct Geometry {
        int x = -1, y = -1, width = -1, height = -1;
    };
    Geometry geometry(const std::string& window) const;
    // What the window shows now, as on the screen.
    test::ScreenImage shot(const std::string& window) const;
    // Types `key` until the trace shows `part`, at most a few times: a key typed just before
    // the window has the focus goes elsewhere.
    bool typeUntilShown(const std::string& key, const std::string& part) const;
    bool running();
    // Whether the program ended within `limit` with exit code 0; killed when it did not end.
    bool endsWithCodeZero(std::chrono::milliseconds limit);

  private:
    // Whether the program has ended (its status then kept).
    bool ended();

    test::VirtualDisplay x_;
    GameFolder folder_;
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

}  // namespace ehoardy::test
