// The file steps of the game: open, create, append, read, write, remove, rename. Every step
// is traced, may be made to fail by the scripted mode, and raises a StepFailure with the
// error number of the error trap when it fails. Names without a folder are in the current
// directory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Failure.h"
#include "platform/Platform.h"

namespace ehoardy::platform {

class Files;

// An open file; closed when it goes out of scope.
class File {
  public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    const std::string& name() const { return name_; }

    // Sequential text reading. A line ends at LF; a CR before it is taken off.
    bool atEnd();
    std::string readLine();  // past the end: error 62

    // Reading and writing at byte positions counted from 0.
    std::vector<uint8_t> readAt(int64_t offset, size_t count);  // short: error 62
    // Reads what there is, up to `count` bytes, without failing at the end.
    std::vector<uint8_t> readUpTo(int64_t offset, size_t count);
    // The same into memory of the caller's (nothing is cleared first); the bytes read.
    size_t readInto(int64_t offset, std::span<uint8_t> into);
    void writeAt(int64_t offset, std::string_view bytes);
    // Sequential writing from the current end of what was written.
    void write(std::string_view bytes);
    int64_t length();
    void close();

  private:
    friend class Files;
    File(Files* files, int fd, std::string name) : files_(files), fd_(fd), name_(std::move(name)) {}
    bool fill();
    void failIfInjected(FileOp op);

    Files* files_ = nullptr;
    int fd_ = -1;
    std::string name_;
    std::vector<char> buffer_;
    size_t bufferAt_ = 0;
    bool endSeen_ = false;
};

class Files {
  public:
    explicit Files(Platform& platform) : platform_(platform) {}

    File openRead(const std::string& name);
    // For record access: read and write, created empty when missing.
    File openRecords(const std::string& name);
    File create(const std::string& name);
    File append(const std::string& name);
    void remove(const std::string& name);
    void rename(const std::string& from, const std::string& to);
    bool exists(const std::string& name) const;

    // `path` when it exists; otherwise the file in the same folder whose name matches it
    // case-insensitively; otherwise `path` unchanged.
    static std::string findIgnoringCase(const std::string& path);

    // The name of the file most recently opened, created or removed.
    const std::string& lastFileName() const { return lastFileName_; }
    void setLastFileName(std::string name) { lastFileName_ = std::move(name); }

  private:
    friend class File;
    File openWith(FileOp op, const std::string& name, int flags);
    [[noreturn]] void fail(int err, const std::string& name, std::string_view what) const;
    void failIfInjected(FileOp op, const std::string& name);

    Platform& platform_;
    std::string lastFileName_;
};

}  // namespace ehoardy::platform
