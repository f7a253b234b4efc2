// The window's X connection ending while the game runs (the X server ends, a client kills
// ours, the window is destroyed by another client, a sysop's `ssh -X` goes): Xlib would print
// its message on the terminal and end the process at once, skipping the closing steps. Here
// it is the caller leaving, noticed without a word.
#pragma once

struct SDL_Window;

namespace ehoardy::platform::sdl {

struct SdlLibrary;

// From now on the fatal I/O error of the X connection of `window` and the errors of requests
// on a window that is gone mark the display as lost, print nothing and end nothing. False
// when the window is not on X, or the connection cannot be watched (no Xlib, or one too old
// to let a program live on after its I/O error).
bool watchX11Connection(const SdlLibrary& sdl, SDL_Window* window);
// The connection watched has ended, or its window is gone: nothing may be asked of it.
bool x11ConnectionLost();

}  // namespace ehoardy::platform::sdl
