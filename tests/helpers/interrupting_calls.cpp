// A library the tests preload into a run of the program: every other call of fsync, rename
// and unlink fails with EINTR, as a signal that arrives during the call makes it fail, and
// the call after it does what was asked. A step that retries EINTR goes on unharmed.
#include <dlfcn.h>

#include <cerrno>

namespace {

// True on the first call of each pair: that call is interrupted.
bool interruptNow(int& calls) {
    return calls++ % 2 == 0;
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int fd) {
    static auto real = next<int (*)(int)>("fsync");
    static int calls = 0;
    if (interruptNow(calls)) {
        errno = EINTR;
        return -1;
    }
    return real(fd);
}

int rename(const char* from, const char* to) {
    static auto real = next<int (*)(const char*, const char*)>("rename");
    static int calls = 0;
    if (interruptNow(calls)) {
        errno = EINTR;
        return -1;
    }
    return real(from, to);
}

int unlink(const char* path) {
    static auto real = next<int (*)(const char*)>("unlink");
    static int calls = 0;
    if (interruptNow(calls)) {
        errno = EINTR;
        return -1;
    }
    return real(path);
}

}  // extern "C"
