// SDL2, loaded when the window is first opened. A run that never opens a window (a caller
// handed to the remote edition, the scripted mode without a window) never loads the window
// system's libraries, and starts in a fraction of the time.
#pragma once

#include <SDL.h>

namespace ehoardy::platform::sdl {

// The SDL functions the window uses.
struct SdlLibrary {
    // One a line: clang-format does not settle on one layout of this list.
// clang-format off
#define EHOARDY_SDL_FUNCTIONS(X) \
    X(SetHint) \
    X(InitSubSystem) \
    X(QuitSubSystem) \
    X(GetCurrentVideoDriver) \
    X(CreateWindow) \
    X(DestroyWindow) \
    X(CreateRenderer) \
    X(DestroyRenderer) \
    X(CreateTexture) \
    X(DestroyTexture) \
    X(UpdateTexture) \
    X(SetRenderDrawColor) \
    X(RenderClear) \
    X(RenderCopy) \
    X(RenderPresent) \
    X(GetRendererOutputSize) \
    X(StartTextInput) \
    X(ShowCursor) \
    X(WaitEventTimeout) \
    X(PollEvent) \
    X(GetWindowFlags) \
    X(SetWindowFullscreen) \
    X(GetWindowSize) \
    X(SetWindowSize) \
    X(SetWindowPosition) \
    X(SetWindowMinimumSize) \
    X(GetWindowBordersSize) \
    X(GetDisplayUsableBounds) \
    X(LogSetOutputFunction)
// clang-format on
// A declared name cannot stand in parentheses.
#define EHOARDY_SDL_POINTER(name) \
    decltype(&SDL_##name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
    EHOARDY_SDL_FUNCTIONS(EHOARDY_SDL_POINTER)
#undef EHOARDY_SDL_POINTER
    // The loaded library, for a function whose header brings the window system's with it.
    void* handle = nullptr;
};

// The loaded library, or null when it is not installed (then there is no window).
const SdlLibrary* sdlLibrary();

}  // namespace ehoardy::platform::sdl
