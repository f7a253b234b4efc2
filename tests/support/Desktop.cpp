// The virtual X server of the window tests, and the shell commands that drive it.
#include "support/Desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace ehoardy::test {

bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string shellOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[256];
        size_t n = 0;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0)
            out.append(chunk, n);
        pclose(pipe);
    }
    return out;
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    std::string folder = (std::filesystem::temp_directory_path() / "ehoardy-x-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return;
    screenFolder_ = folder;
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {
        "Xvfb",    "-displayfd", "3",
        "-screen", "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-fbdir",  folder,       "-nolisten",
        "tcp"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        stop();
        return;
    }
    display_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    stop();
}

std::string VirtualDisplay::xdotool(const std::string& arguments) const {
    return shellOutput("DISPLAY=" + display_ + " xdotool " + arguments);
}

namespace {
uint32_t bigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
}  // namespace

ScreenImage VirtualDisplay::screenshot(int x, int y, int width, int height) const {
    // The screen file is an X window dump: a header of 32-bit fields, the colour map of 12
    // bytes an entry, then the pixels, 32 bits each at a depth of 24.
    std::string dump;
    if (FILE* file = std::fopen((screenFolder_ / "Xvfb_screen0").c_str(), "rb")) {
        char chunk[65536];
        size_t n = 0;
        while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            dump.append(chunk, n);
        std::fclose(file);
    }
    ScreenImage image;
    if (dump.size() < 100) return image;
    uint32_t headerBytes = bigEndian(dump, 0), screenWidth = bigEndian(dump, 16),
             screenHeight = bigEndian(dump, 20), littleEndian = bigEndian(dump, 28) == 0,
             bitsPerPixel = bigEndian(dump, 44), lineBytes = bigEndian(dump, 48),
             colours = bigEndian(dump, 76);
    size_t start = headerBytes + size_t{colours} * 12;
    if (bitsPerPixel != 32 || x < 0 || y < 0 || x + width > static_cast<int>(screenWidth) ||
        y + height > static_cast<int>(screenHeight) ||
        dump.size() < start + size_t{lineBytes} * screenHeight)
        return image;
    image.width = width;
    image.height = height;
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) {
            size_t at =
                start + static_cast<size_t>(row) * lineBytes + static_cast<size_t>(column) * 4;
            uint32_t word = littleEndian ? (static_cast<unsigned char>(dump[at]) |
                                            static_cast<unsigned char>(dump[at + 1]) << 8 |
                                            static_cast<unsigned char>(dump[at + 2]) << 16)
                                         : bigEndian(dump, at);
            image.pixels.push_back(word & 0xFFFFFFu);
        }
    return image;
}

void VirtualDisplay::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    std::error_code ignored;
    if (!screenFolder_.empty()) std::filesystem::remove_all(screenFolder_, ignored);
}

}  // namespace ehoardy::test
