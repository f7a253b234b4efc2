// Xlib's fatal I/O error and the errors of a window that is gone, as the caller leaving.
#include "platform/sdl/X11Connection.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include "platform/sdl/SdlLibrary.h"

#include <csignal>

namespace ehoardy::platform::sdl {

namespace {

volatile std::sig_atomic_t connectionLost = 0;

// Xlib's own handler prints "XIO: fatal IO error ..." on standard error; nothing is said.
int quietIoError(Display* /*display*/) {
    connectionLost = 1;
    return 0;
}

// Called after the I/O error instead of exit(): the display is lost, and the run goes on to
// its closing steps without it.
void liveOn(Display* /*display*/, void* /*data*/) {
    connectionLost = 1;
}

// Requests on a window that another client destroyed fail; Xlib's own handler would print
// them and exit. Any other error of a request is passed over: the window shows on.
int quietError(Display* /*display*/, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) connectionLost = 1;
    return 0;
}

}  // namespace

bool watchX11Connection(const SdlLibrary& sdl, SDL_Window* window) {
    auto windowInfo =
        reinterpret_cast<decltype(&SDL_GetWindowWMInfo)>(dlsym(sdl.handle, "SDL_GetWindowWMInfo"));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (windowInfo == nullptr || windowInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    if (display == nullptr) return false;
    // The library SDL loaded for itself, found again.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return false;
    using IoHandler = decltype(&XSetIOErrorHandler);
    using ExitHandler = decltype(&XSetIOErrorExitHandler);
    using ErrorHandler = decltype(&XSetErrorHandler);
    auto setIoHandler = reinterpret_cast<IoHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    auto setExitHandler = reinterpret_cast<ExitHandler>(dlsym(xlib, "XSetIOErrorExitHandler"));
    auto setErrorHandler = reinterpret_cast<ErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    bool watched =
        setIoHandler != nullptr && setExitHandler != nullptr && setErrorHandler != nullptr;
    if (watched) {
        setIoHandler(quietIoError);
        setExitHandler(display, liveOn, nullptr);
        setErrorHandler(quietError);
    }
    dlclose(xlib);
    return watched;
}

bool x11ConnectionLost() {
    return connectionLost != 0;
}

}  // namespace ehoardy::platform::sdl
