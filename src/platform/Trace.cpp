// Writing trace lines in the scripted mode's format.
#include "platform/Trace.h"

namespace ehoardy::platform {

std::string_view fileOpName(FileOp op) {
    switch (op) {
        case FileOp::open:
            return "open";
        case FileOp::create:
            return "create";
        case FileOp::append:
            return "append";
        case FileOp::read:
            return "read";
        case FileOp::write:
            return "write";
        case FileOp::remove:
            return "remove";
        case FileOp::rename:
            return "rename";
        case FileOp::flush:
            return "flush";
        case FileOp::lock:
            return "lock";
    }
    return "?";
}

namespace {
void appendCode(std::string& out, unsigned char c) {
    out += '<';
    out += std::to_string(static_cast<int>(c));
    out += '>';
}
}  // namespace

std::string traceEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c > 126 || c == '<')
            appendCode(out, c);
        else
            out += ch;
    }
    return out;
}

std::string traceKey(std::string_view key) {
    if (key.size() == 1) return traceEscape(key);
    std::string out;
    for (char ch : key)
        appendCode(out, static_cast<unsigned char>(ch));
    return out;
}

Trace::~Trace() {
    if (file_ != nullptr) std::fclose(file_);
}

bool Trace::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Trace::line(const std::string& text) {
    if (file_ == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void Trace::shown(std::string_view text) {
    if (shownListener_) shownListener_(text);
}

void Trace::text(int row, int column, int foreground, int background, bool shadow,
                 std::string_view text) {
    shown(text);
    if (file_ == nullptr) return;
    line("text " + std::to_string(row) + " " + std::to_string(column) + " " +
         std::to_string(foreground) + " " + std::to_string(background) + " " +
         (shadow ? "1 " : "0 ") + traceEscape(text));
}

void Trace::platformText(int row, int column, std::string_view text) {
    shown(text);
    if (file_ == nullptr) return;
    line("ptext " + std::to_string(row) + " " + std::to_string(column) + " " + traceEscape(text));
}

void Trace::console(std::string_view text) {
    shown(text);
    if (file_ != nullptr) line("console " + traceEscape(text));
}

void Trace::input(std::string_view text) {
    if (file_ != nullptr) line("input " + traceEscape(text));
}

void Trace::message(std::string_view text) {
    if (file_ != nullptr) line("message " + traceEscape(text));
}

void Trace::key(std::string_view key) {
    if (file_ != nullptr) line("key " + traceKey(key));
}

void Trace::clear() {
    line("clear");
}

void Trace::mode(bool graphics) {
    line(graphics ? "mode graphics" : "mode failed");
}

void Trace::file(FileOp op, std::string_view name) {
    if (file_ != nullptr) line("file " + std::string(fileOpName(op)) + " " + traceEscape(name));
}

void Trace::step(int number, FileOp op, std::string_view name) {
    if (file_ != nullptr)
        line("step " + std::to_string(number) + " " + std::string(fileOpName(op)) + " " +
             traceEscape(name));
}

void Trace::exec(std::string_view program) {
    if (file_ != nullptr) line("exec " + traceEscape(program));
}

void Trace::hangup() {
    line("hangup");
}

void Trace::exit(int code) {
    line("exit " + std::to_string(code));
}

void Trace::flush() {
    if (file_ != nullptr) std::fflush(file_);
}

}  // namespace ehoardy::platform
