// The plain text screen of the remote edition written on the caller's line.
#pragma once

#include <cstdio>
#include <memory>

#include "platform/line/CallerLine.h"

namespace ehoardy::platform::line {

// The caller's line, and a stdio stream whose writes go to it with every LF sent as CR LF
// (what a terminal in raw mode, a socket and a board's pipe all want), for the plain text
// screen. Held by the platforms of the remote edition ahead of their Platform part, which
// takes the stream.
class LineStream {
  public:
    explicit LineStream(std::unique_ptr<CallerLine> line);
    ~LineStream();
    LineStream(const LineStream&) = delete;
    LineStream& operator=(const LineStream&) = delete;

    CallerLine& line() { return *line_; }
    const CallerLine& line() const { return *line_; }
    std::FILE* stream() { return stream_; }

  private:
    std::unique_ptr<CallerLine> line_;
    std::FILE* stream_ = nullptr;
};

}  // namespace ehoardy::platform::line
