// Loading SDL2 with dlopen and finding its functions.
#include "platform/sdl/SdlLibrary.h"

#include <dlfcn.h>

namespace ehoardy::platform::sdl {

namespace {

SdlLibrary* load() {
    void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    static SdlLibrary library;
    library.handle = handle;
    bool complete = true;
#define EHOARDY_SDL_FIND(name)                                                            \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "SDL_" #name)); \
    complete = complete && library.name != nullptr;
    EHOARDY_SDL_FUNCTIONS(EHOARDY_SDL_FIND)
#undef EHOARDY_SDL_FIND
    return complete ? &library : nullptr;
}

}  // namespace

const SdlLibrary* sdlLibrary() {
    static const SdlLibrary* library = load();
    return library;
}

}  // namespace ehoardy::platform::sdl
