// The event trace of a run (one line an event), and the feed of shown texts to the script.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace ehoardy::platform {

// `flush` is a flush to the disk (of a file or of its folder), `lock` the taking of a lock.
enum class FileOp { open, create, append, read, write, remove, rename, flush, lock };
std::string_view fileOpName(FileOp op);

// A text field of a trace line: bytes below 32 or above 126, and "<" itself, as <n>.
std::string traceEscape(std::string_view text);
// A key as traced: printable one-character keys as themselves, every other byte as <n>.
std::string traceKey(std::string_view key);

class Trace {
  public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Appends to the file at `path`; false when it cannot be opened.
    bool open(const std::string& path);
    bool enabled() const { return file_ != nullptr; }

    // Called with the text of every text, ptext and console event, whether or not a trace
    // file is open (the scripted mode waits on it).
    void setShownListener(std::function<void(std::string_view)> listener) {
        shownListener_ = std::move(listener);
    }

    void text(int row, int column, int foreground, int background, bool shadow,
              std::string_view text);
    void platformText(int row, int column, std::string_view text);
    void console(std::string_view text);
    void input(std::string_view text);
    void message(std::string_view text);
    void key(std::string_view key);
    void clear();
    void mode(bool graphics);
    void file(FileOp op, std::string_view name);
    // A numbered file step of the scripted mode's step list (`tracesteps`).
    void step(int number, FileOp op, std::string_view name);
    void exec(std::string_view program);
    // The remote edition's line dropped (the end of its input, a hang-up).
    void hangup();
    void exit(int code);
    void flush();

  private:
    void line(const std::string& text);
    void shown(std::string_view text);

    std::FILE* file_ = nullptr;
    std::function<void(std::string_view)> shownListener_;
};

}  // namespace ehoardy::platform
