// A stdio stream on the caller's line.
#include "platform/line/LineStream.h"

#include <string>
#include <string_view>

namespace ehoardy::platform::line {

namespace {

ssize_t writeToLine(void* cookie, const char* bytes, size_t count) {
    std::string out;
    out.reserve(count + count / 16);
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] == '\n') out += '\r';
        out += bytes[i];
    }
    static_cast<CallerLine*>(cookie)->write(out);
    // A dead line takes everything: the run ends through its closing steps, not on a stream
    // error.
    return static_cast<ssize_t>(count);
}

}  // namespace

LineStream::LineStream(std::unique_ptr<CallerLine> line) : line_(std::move(line)) {
    cookie_io_functions_t functions{};
    functions.write = writeToLine;
    stream_ = fopencookie(line_.get(), "w", functions);
    if (stream_ == nullptr) stream_ = stdout;
}

LineStream::~LineStream() {
    if (stream_ != stdout) std::fclose(stream_);
}

}  // namespace ehoardy::platform::line
