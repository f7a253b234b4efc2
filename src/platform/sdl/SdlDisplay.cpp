// The SDL2 window: scaling, fullscreen, keys as the BIOS gave them, the driver's pointer.
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include "platform/QuietStandardError.h"
#include "platform/WindowSize.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/X11Connection.h"

#include <algorithm>
#include <string>

namespace ehoardy::platform::sdl {

namespace {

constexpr int aspectWidth = 4;
constexpr int aspectHeight = 3;

std::string extended(int scan) {
    return std::string{'\0', static_cast<char>(scan)};
}

// BIOS scan codes of the keys that arrive as the character 0 and a scan code.
std::optional<int> extendedScan(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return 72;
        case SDLK_DOWN:
            return 80;
        case SDLK_LEFT:
            return 75;
        case SDLK_RIGHT:
            return 77;
        case SDLK_HOME:
            return 71;
        case SDLK_END:
            return 79;
        case SDLK_PAGEUP:
            return 73;
        case SDLK_PAGEDOWN:
            return 81;
        case SDLK_INSERT:
            return 82;
        case SDLK_DELETE:
            return 83;
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) return 59 + (key - SDLK_F1);
    return std::nullopt;
}

// BIOS scan codes of the letter keys a to z, for Alt+letter.
constexpr int letterScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// The keypad gives digits and signs whether or not NumLock is on: the game is played there.
std::optional<char> keypadCharacter(SDL_Scancode scan) {
    switch (scan) {
        case SDL_SCANCODE_KP_0:
            return '0';
        case SDL_SCANCODE_KP_1:
            return '1';
        case SDL_SCANCODE_KP_2:
            return '2';
        case SDL_SCANCODE_KP_3:
            return '3';
        case SDL_SCANCODE_KP_4:
            return '4';
        case SDL_SCANCODE_KP_5:
            return '5';
        case SDL_SCANCODE_KP_6:
            return '6';
        case SDL_SCANCODE_KP_7:
            return '7';
        case SDL_SCANCODE_KP_8:
            return '8';
        case SDL_SCANCODE_KP_9:
            return '9';
        case SDL_SCANCODE_KP_PERIOD:
            return '.';
        case SDL_SCANCODE_KP_PLUS:
            return '+';
        case SDL_SCANCODE_KP_MINUS:
            return '-';
        case SDL_SCANCODE_KP_MULTIPLY:
            return '*';
        case SDL_SCANCODE_KP_DIVIDE:
            return '/';
        case SDL_SCANCODE_KP_ENTER:
            return '\r';
        default:
            return std::nullopt;
    }
}

// The driver's button mask (bit 0 left, bit 1 right, bit 2 middle) of one SDL button.
int buttonBit(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 4;
        default:
            return 0;
    }
}

int buttonsHeld(uint32_t state) {
    return ((state & SDL_BUTTON_LMASK) ? 1 : 0) | ((state & SDL_BUTTON_RMASK) ? 2 : 0) |
           ((state & SDL_BUTTON_MMASK) ? 4 : 0);
}

// The driver's pointer: an arrow, 1 the outline, 2 the inside, drawn in screen pixels.
constexpr const char* pointerShape[] = {
    "1",       "11",       "121",       "1221",       "12221",      "122221",
    "1222221", "12222221", "122222221", "1222222221", "1222221111", "12212221",
    "1211222", "11 1222",  "1   1221",  "     1221",  "      11",
};

// SDL's own log lines are no message of the program's.
void dropLogLine(void* /*userdata*/, int /*category*/, SDL_LogPriority /*priority*/,
                 const char* /*message*/) {}

}  // namespace

SdlDisplay::~SdlDisplay() {
    close();
}

bool SdlDisplay::open() {
    if (window_ != nullptr) return true;
    sdl_ = sdlLibrary();
    if (sdl_ == nullptr) return false;
    // The window system's libraries say on standard error what they miss (a display, a runtime
    // folder); whether the window opens is the whole of the answer here.
    QuietStandardError quiet;
    sdl_->LogSetOutputFunction(dropLogLine, nullptr);
    sdl_->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    sdl_->SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (sdl_->InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back to drivers that show nothing: no window, no graphics.
    std::string driver =
        sdl_->GetCurrentVideoDriver() != nullptr ? sdl_->GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy") {
        sdl_->QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_Rect usable{0, 0, 0, 0};
    sdl_->GetDisplayUsableBounds(0, &usable);
    PixelSize size = openingWindowSize({usable.w, usable.h}, {0, 0});
    window_ =
        sdl_->CreateWindow("Hoardy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                           size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        sdl_->QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    sizeForDesktop();
    renderer_ = sdl_->CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) renderer_ = sdl_->CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ != nullptr)
        texture_ =
            sdl_->CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                Framebuffer::width, Framebuffer::height);
    if (texture_ == nullptr) {
        close();
        return false;
    }
    pixels_.assign(static_cast<size_t>(Framebuffer::width) * Framebuffer::height, 0);
    watchX11Connection(*sdl_, window_);
    sdl_->StartTextInput();
    needsRedraw_ = true;
    return true;
}

void SdlDisplay::sizeForDesktop() {
    sdl_->SetWindowMinimumSize(window_, smallestWindow.width, smallestWindow.height);
    // The frame is known once the window is shown; the window opened as if it had none.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (sdl_->GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
    int display = 0;
    SDL_Rect usable{0, 0, 0, 0};
    if (sdl_->GetDisplayUsableBounds(display, &usable) != 0) return;
    PixelSize size = openingWindowSize({usable.w, usable.h}, {left + right, top + bottom});
    int w = 0, h = 0;
    sdl_->GetWindowSize(window_, &w, &h);
    if (PixelSize{w, h} == size) return;
    sdl_->SetWindowSize(window_, size.width, size.height);
    sdl_->SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlDisplay::keepSmallestSize(int width, int height) {
    if ((sdl_->GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    PixelSize kept = atLeastSmallest({width, height});
    if (kept != PixelSize{width, height}) sdl_->SetWindowSize(window_, kept.width, kept.height);
}

bool SdlDisplay::lost() const {
    return window_ != nullptr && x11ConnectionLost();
}

bool SdlDisplay::closeRequested() const {
    return closeRequested_ || lost();
}

void SdlDisplay::close() {
    if (sdl_ == nullptr || window_ == nullptr) return;
    if (lost()) {
        // The window system has gone with its connection: its objects are only forgotten.
        scaledTexture_ = nullptr;
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        return;
    }
    QuietStandardError quiet;
    if (scaledTexture_ != nullptr) sdl_->DestroyTexture(scaledTexture_);
    if (texture_ != nullptr) sdl_->DestroyTexture(texture_);
    if (renderer_ != nullptr) sdl_->DestroyRenderer(renderer_);
    sdl_->DestroyWindow(window_);
    sdl_->QuitSubSystem(SDL_INIT_VIDEO);
    scaledTexture_ = nullptr;
    scaler_ = SharpScaler{};
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
}

SdlDisplay::Area SdlDisplay::screenArea() const {
    int w = 0, h = 0;
    sdl_->GetRendererOutputSize(renderer_, &w, &h);
    Area area;
    if (w * aspectHeight > h * aspectWidth) {
        area.h = h;
        area.w = h * aspectWidth / aspectHeight;
    } else {
        area.w = w;
        area.h = w * aspectHeight / aspectWidth;
    }
    area.x = (w - area.w) / 2;
    area.y = (h - area.h) / 2;
    return area;
}

void SdlDisplay::render(const Framebuffer& frame, const PointerView& pointer) {
    frameToXrgb(frame, pixels_.data());
    if (pointer.shown) {
        for (int r = 0; r < static_cast<int>(std::size(pointerShape)); ++r)
            for (int c = 0; pointerShape[r][c] != '\0'; ++c) {
                char mark = pointerShape[r][c];
                int x = pointer.horizontal + c, y = pointer.vertical + r;
                if (mark == ' ' || x >= Framebuffer::width || y >= Framebuffer::height) continue;
                pixels_[static_cast<size_t>(y) * Framebuffer::width + static_cast<size_t>(x)] =
                    mark == '1' ? 0x000000u : 0xFFFFFFu;
            }
    }
    Area area = screenArea();
    SDL_Texture* shown = scaledFor(area);
    int w = 0, h = 0;
    sdl_->GetRendererOutputSize(renderer_, &w, &h);
    // The bars beside or below the screen, where it does not fill the window.
    if (area.w != w || area.h != h) {
        sdl_->SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        sdl_->RenderClear(renderer_);
    }
    SDL_Rect target{area.x, area.y, area.w, area.h};
    sdl_->RenderCopy(renderer_, shown, nullptr, &target);
    sdl_->RenderPresent(renderer_);
}

SDL_Texture* SdlDisplay::scaledFor(const Area& area) {
    PixelSize screen{Framebuffer::width, Framebuffer::height};
    PixelSize scaled = SharpScaler::scaledSize(screen, {area.w, area.h});
    if (scaled != scaler_.scaled()) {
        if (scaledTexture_ != nullptr) sdl_->DestroyTexture(scaledTexture_);
        scaledTexture_ = nullptr;
        scaledPixels_.clear();
        // Where the texture cannot be made, the frame's own is scaled by the window.
        if (scaled != screen)
            scaledTexture_ =
                sdl_->CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    scaled.width, scaled.height);
        if (scaledTexture_ != nullptr)
            scaledPixels_.assign(
                static_cast<size_t>(scaled.width) * static_cast<size_t>(scaled.height), 0);
        scaler_.prepare(screen, scaled);
    }
    if (scaledTexture_ == nullptr) {
        sdl_->UpdateTexture(texture_, nullptr, pixels_.data(), Framebuffer::width * 4);
        return texture_;
    }
    scaler_.scale(pixels_.data(), scaledPixels_.data());
    sdl_->UpdateTexture(scaledTexture_, nullptr, scaledPixels_.data(), scaled.width * 4);
    return scaledTexture_;
}

void SdlDisplay::present(const Framebuffer& frame, const PointerView& pointer) {
    if (window_ == nullptr || lost()) return;
    bool pointerMoved = pointer.shown != shownPointer_.shown ||
                        (pointer.shown && (pointer.horizontal != shownPointer_.horizontal ||
                                           pointer.vertical != shownPointer_.vertical));
    if (!needsRedraw_ && !pointerMoved && frame.generation == shownGeneration_) return;
    render(frame, pointer);
    shownGeneration_ = frame.generation;
    shownPointer_ = pointer;
    needsRedraw_ = false;
    // The host's own cursor stands in while the game does not show the driver's.
    bool wantHostCursor = !pointer.shown;
    if (wantHostCursor != hostCursorShown_) {
        sdl_->ShowCursor(wantHostCursor ? SDL_ENABLE : SDL_DISABLE);
        hostCursorShown_ = wantHostCursor;
    }
}

void SdlDisplay::pumpEvents(int waitMs) {
    if (window_ == nullptr || lost()) return;
    SDL_Event event;
    if (waitMs > 0) {
        // Keys already queued wait for the game to read them and cut no sleep short. When
        // nothing came in the time there is nothing to poll for either (every poll reads the
        // window system's connection again).
        if (sdl_->WaitEventTimeout(&event, waitMs) == 0) return;
        handle(event);
    }
    while (!lost() && sdl_->PollEvent(&event) != 0)
        handle(event);
}

void SdlDisplay::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                keepSmallestSize(event.window.data1, event.window.data2);
            needsRedraw_ = true;
            break;
        case SDL_KEYDOWN: {
            suppressText_ = false;
            const SDL_Keysym& key = event.key.keysym;
            bool alt = (key.mod & KMOD_ALT) != 0;
            bool ctrl = (key.mod & KMOD_CTRL) != 0;
            if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
                bool full = (sdl_->GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                sdl_->SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                needsRedraw_ = true;
                suppressText_ = true;
                break;
            }
            if (auto c = keypadCharacter(key.scancode)) {
                keys_.emplace_back(1, *c);
                suppressText_ = true;
            } else if (auto scan = extendedScan(key.sym)) {
                keys_.push_back(extended(*scan));
            } else if (key.sym >= SDLK_a && key.sym <= SDLK_z && (alt || ctrl)) {
                int letter = key.sym - SDLK_a;
                if (alt)
                    keys_.push_back(extended(letterScans[letter]));
                else
                    keys_.emplace_back(1, static_cast<char>(letter + 1));
                suppressText_ = true;
            } else if (key.sym == SDLK_RETURN) {
                keys_.emplace_back(1, '\r');
                suppressText_ = true;
            } else if (key.sym == SDLK_BACKSPACE) {
                keys_.emplace_back(1, '\b');
            } else if (key.sym == SDLK_ESCAPE) {
                keys_.emplace_back(1, '\x1b');
            } else if (key.sym == SDLK_TAB) {
                keys_.emplace_back(1, '\t');
                suppressText_ = true;
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (suppressText_) {
                suppressText_ = false;
                break;
            }
            for (const char* c = event.text.text; *c != '\0'; ++c) {
                auto byte = static_cast<unsigned char>(*c);
                if (byte >= 32 && byte < 127) keys_.emplace_back(1, *c);
            }
            break;
        case SDL_MOUSEMOTION:
            pointerAt(event.motion.x, event.motion.y);
            host_.buttons = buttonsHeld(event.motion.state);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // From the event itself, not the state after the pump: a click that is over
            // before the game reads the mouse is still seen once.
            pointerAt(event.button.x, event.button.y);
            host_.buttons |= buttonBit(event.button.button);
            pressedSinceRead_ |= buttonBit(event.button.button);
            break;
        case SDL_MOUSEBUTTONUP:
            pointerAt(event.button.x, event.button.y);
            host_.buttons &= ~buttonBit(event.button.button);
            break;
        default:
            break;
    }
}

void SdlDisplay::pointerAt(int windowX, int windowY) {
    // Window coordinates to renderer pixels (they differ on high-density screens).
    int ww = 1, wh = 1, rw = 1, rh = 1;
    sdl_->GetWindowSize(window_, &ww, &wh);
    sdl_->GetRendererOutputSize(renderer_, &rw, &rh);
    int x = windowX * rw / std::max(ww, 1);
    int y = windowY * rh / std::max(wh, 1);
    Area area = screenArea();
    host_.horizontal = std::clamp((x - area.x) * Framebuffer::width / std::max(area.w, 1), 0,
                                  Framebuffer::width - 1);
    host_.vertical = std::clamp((y - area.y) * Framebuffer::height / std::max(area.h, 1), 0,
                                Framebuffer::height - 1);
    pointerChanged_ = true;
}

std::string SdlDisplay::takeKey() {
    if (keys_.empty()) return {};
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
}

std::optional<HostPointer> SdlDisplay::takePointerChange() {
    if (!pointerChanged_) return std::nullopt;
    HostPointer reported = host_;
    reported.buttons |= pressedSinceRead_;
    pressedSinceRead_ = 0;
    // When a latched press was reported, the release still has to be.
    pointerChanged_ = reported.buttons != host_.buttons;
    return reported;
}

}  // namespace ehoardy::platform::sdl
