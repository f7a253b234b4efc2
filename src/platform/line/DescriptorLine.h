// A caller's line on file descriptors: reads that never wait, writes with a bound, hang-ups.
#pragma once

#include <string>
#include <string_view>

#include "platform/line/CallerLine.h"

namespace ehoardy::platform::line {

// The line drops at the end of input, a read error (EIO when a terminal hangs up), POLLHUP
// or POLLERR without data, a closed socket, and a failed write (EPIPE, ECONNRESET). Sockets
// are written with MSG_NOSIGNAL, so a closed socket never raises SIGPIPE; for a pipe the
// program ignores SIGPIPE itself, and the write then fails with EPIPE. A write drops the line
// only when the line has taken nothing for the write bound: the bound starts again whenever
// the line takes bytes or its output queue (what was written and is not yet taken at the far
// end) shrinks, since a slow line may take nothing new until a whole page of a pipe or a
// terminal's buffer has drained.
class DescriptorLine : public CallerLine {
  public:
    DescriptorLine(int inputFd, int outputFd, bool socket, int writeBoundMs);

    std::string readAvailable() override { return readBytes(); }
    bool waitForInput(int waitMs) override;
    void write(std::string_view bytes) override { writeBytes(bytes); }
    bool dropped() const override { return dropped_; }
    int outputDescriptor() const override { return outputFd_; }

  protected:
    std::string readBytes();
    void writeBytes(std::string_view bytes);
    int outputFd() const { return outputFd_; }

  private:
    // How the output descriptor tells what its queue holds.
    enum class Queue { none, pipe, terminal, socket };

    // One write that does not wait: its count, or -1 with errno.
    long writeOnce(const char* bytes, size_t count);
    // The bytes written and not yet taken at the far end; -1 when the descriptor cannot say.
    long queuedBytes() const;

    int inputFd_ = -1;
    int outputFd_ = -1;
    bool socket_ = false;
    Queue queue_ = Queue::none;
    int writeBoundMs_ = defaultWriteBoundMs;
    bool dropped_ = false;
};

}  // namespace ehoardy::platform::line
