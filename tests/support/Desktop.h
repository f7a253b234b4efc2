// A desktop for the window tests: a virtual X server (Xvfb) of a chosen size, and the shell
// commands the tests drive it with (xdotool).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ehoardy::test {

// Whether `program` is on the path.
bool onPath(const std::string& program);
// The standard output of a command run by the shell.
std::string shellOutput(const std::string& command);
// Polls `done` every 50 ms until it is true or `limit` has passed; its last answer.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);

// Pixels of the screen, 0xRRGGBB, row by row.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// A virtual X server for the length of a test, its screen `width` by `height`. Xvfb picks a
// free display itself and says which (-displayfd), so that tests running side by side never
// share one. Its screen is kept in a file (-fbdir), so a test sees what a person would.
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
    // The part of the screen from (x, y), `width` by `height`, as it is now; empty when the
    // screen cannot be read.
    ScreenImage screenshot(int x, int y, int width, int height) const;
    // Ends the X server (SIGTERM), as a sysop's X session ends.
    void stop();

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::filesystem::path screenFolder_;
};

}  // namespace ehoardy::test
