// The real window: SDL2 shows the frame in the 4:3 shape of the monitors the game was made
// for, and turns the window's keyboard and pointer into what the BIOS and the driver gave.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/SharpScaler.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace ehoardy::platform::sdl {

struct SdlLibrary;

class SdlDisplay : public Display {
  public:
    SdlDisplay() = default;
    ~SdlDisplay() override;

    bool open() override;
    bool isOpen() const override { return window_ != nullptr; }
    bool isWindow() const override { return true; }
    void present(const Framebuffer& frame, const PointerView& pointer) override;
    void redrawNext() override { needsRedraw_ = true; }
    void pumpEvents(int waitMs) override;
    std::string takeKey() override;
    std::optional<HostPointer> takePointerChange() override;
    bool pointerChangePending() const override { return pointerChanged_; }
    // The window closed, or its display lost (the X server ended, the window destroyed by
    // another client): the caller has left.
    bool closeRequested() const override;
    void close() override;

  private:
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };

    void handle(const SDL_Event& event);
    // The display is gone: nothing may be asked of the window system any more.
    bool lost() const;
    // The host pointer moved to this place of the window.
    void pointerAt(int windowX, int windowY);
    void render(const Framebuffer& frame, const PointerView& pointer);
    Area screenArea() const;
    // The window at its opening size for the desktop it is on, and never smaller than the
    // smallest size, also where no window manager keeps it so.
    void sizeForDesktop();
    void keepSmallestSize(int width, int height);
    // The texture that shows the frame sharply scaled for `area`, filled; the frame's own
    // texture where the window repeats its pixels by itself.
    SDL_Texture* scaledFor(const Area& area);

    const SdlLibrary* sdl_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* scaledTexture_ = nullptr;
    SharpScaler scaler_;
    std::vector<uint32_t> scaledPixels_;
    std::vector<uint32_t> pixels_;
    std::deque<std::string> keys_;
    bool suppressText_ = false;
    bool closeRequested_ = false;
    bool needsRedraw_ = true;
    uint64_t shownGeneration_ = ~uint64_t{0};
    PointerView shownPointer_;
    HostPointer host_;
    bool pointerChanged_ = false;
    int pressedSinceRead_ = 0;
    bool hostCursorShown_ = true;
};

}  // namespace ehoardy::platform::sdl
