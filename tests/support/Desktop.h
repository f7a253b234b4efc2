// A desktop for the window tests: a virtual X server (Xvfb) of a chosen size, and the shell
// commands the tests drive it with (xdotool).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

namespace ehoardy::test {

// Whether `program` is on the path.
bool onPath(const std::string& program);
// The standard output of a command run by the shell.
std::string shellOutput(const std::string& command);
// Polls `done` every 50 ms until it is true or `limit` has passed; its last answer.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);

// A virtual X server for the length of a test, its screen `width` by `height`. Xvfb picks a
// free display itself and says which (-displayfd), so that tests running side by side never
// share one.
class VirtualDisplay {
  public:
    explicit VirtualDisplay(int width = 1024, int height = 768);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool running() const { return pid_ > 0; }
    // The display's name, ":N".
    const std::string& name() const { return display_; }
    // xdotool on this display, with its output.
    std::string xdotool(const std::string& arguments) const;

  private:
    void stop();
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace ehoardy::test
