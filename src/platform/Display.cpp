// The display back-ends that need no window system, and the choice between the three.
#include "platform/Display.h"

#include <chrono>
#include <thread>

#include "platform/sdl/SdlDisplay.h"

namespace ehoardy::platform {

namespace {

// The screen lives in memory only.
class HeadlessDisplay : public Display {
  public:
    bool open() override {
        open_ = true;
        return true;
    }
    bool isOpen() const override { return open_; }
    // No event ever comes: a wait for one sleeps its whole time.
    void pumpEvents(int waitMs) override {
        if (waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    }

  private:
    bool open_ = false;
};

// A machine without a suitable display: the graphics mode cannot be set.
class NoDisplay : public Display {
  public:
    bool open() override { return false; }
    bool isOpen() const override { return false; }
};

}  // namespace

std::unique_ptr<Display> makeDisplay(const std::string& video) {
    if (video == "headless") return std::make_unique<HeadlessDisplay>();
    if (video == "none") return std::make_unique<NoDisplay>();
    return std::make_unique<sdl::SdlDisplay>();
}

}  // namespace ehoardy::platform
