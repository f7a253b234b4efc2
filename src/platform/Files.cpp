// POSIX file steps with the error numbers, traces and scripted failures of the game.
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <thread>

namespace ehoardy::platform {

namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string baseOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The umask takes away what the board does not want others to have.
constexpr mode_t newFileMode = 0666;

// A system call that a signal interrupted (EINTR) is made again, as every step does.
template <class Call>
int retryingInterrupted(Call call) {
    int result = 0;
    do {
        result = call();
    } while (result != 0 && errno == EINTR);
    return result;
}

int fsyncRetrying(int fd) {
    return retryingInterrupted([&] { return fsync(fd); });
}

int renameRetrying(const std::string& from, const std::string& to) {
    return retryingInterrupted([&] { return ::rename(from.c_str(), to.c_str()); });
}

int unlinkRetrying(const std::string& name) {
    return retryingInterrupted([&] { return ::unlink(name.c_str()); });
}

int openRetrying(const std::string& name, int flags) {
    int fd = -1;
    do {
        fd = ::open(name.c_str(), flags | O_CLOEXEC, newFileMode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes all of `bytes`; false with errno set when a write fails.
bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A folder that cannot be flushed (some file systems refuse) is no failure of the file's.
bool flushFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    bool flushed = fsyncRetrying(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
    int err = errno;
    ::close(fd);
    errno = err;
    return flushed;
}

// "NAME.PID.tmp" beside NAME.
std::string ownTemporaryFor(const std::string& name) {
    return name + "." + std::to_string(getpid()) + ".tmp";
}

}  // namespace

// ---- File ----

File::~File() {
    close();
}

File::File(File&& other) noexcept
    : files_(other.files_),
      fd_(other.fd_),
      name_(std::move(other.name_)),
      buffer_(std::move(other.buffer_)),
      bufferAt_(other.bufferAt_),
      endSeen_(other.endSeen_) {
    other.fd_ = -1;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        files_ = other.files_;
        fd_ = other.fd_;
        name_ = std::move(other.name_);
        buffer_ = std::move(other.buffer_);
        bufferAt_ = other.bufferAt_;
        endSeen_ = other.endSeen_;
        other.fd_ = -1;
    }
    return *this;
}

void File::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void File::failIfInjected(FileOp op) {
    if (files_ != nullptr) files_->failIfInjected(op, name_);
}

bool File::fill() {
    if (endSeen_) return false;
    char chunk[8192];
    ssize_t n = 0;
    do {
        n = ::read(fd_, chunk, sizeof chunk);
    } while (n < 0 && errno == EINTR);
    if (n < 0) files_->fail(errno, name_, "read");
    if (n == 0) {
        endSeen_ = true;
        return false;
    }
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(bufferAt_));
    bufferAt_ = 0;
    buffer_.insert(buffer_.end(), chunk, chunk + n);
    return true;
}

bool File::atEnd() {
    if (bufferAt_ < buffer_.size()) return false;
    return !fill();
}

std::string File::readLine() {
    failIfInjected(FileOp::read);
    if (atEnd()) throw StepFailure{error_number::inputPastEnd, "read past the end of " + name_};
    std::string line;
    for (;;) {
        if (bufferAt_ >= buffer_.size() && !fill()) break;
        const char* begin = buffer_.data() + bufferAt_;
        const char* end = buffer_.data() + buffer_.size();
        const char* lf = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
        if (lf != nullptr) {
            line.append(begin, lf);
            bufferAt_ += static_cast<size_t>(lf - begin) + 1;
            break;
        }
        line.append(begin, end);
        bufferAt_ = buffer_.size();
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::vector<uint8_t> File::readUpTo(int64_t offset, size_t count) {
    std::vector<uint8_t> bytes(count);
    bytes.resize(readInto(offset, bytes));
    return bytes;
}

size_t File::readInto(int64_t offset, std::span<uint8_t> into) {
    failIfInjected(FileOp::read);
    size_t done = 0;
    while (done < into.size()) {
        ssize_t n = ::pread(fd_, into.data() + done, into.size() - done,
                            static_cast<off_t>(offset + static_cast<int64_t>(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) files_->fail(errno, name_, "read");
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

std::vector<uint8_t> File::readAt(int64_t offset, size_t count) {
    auto bytes = readUpTo(offset, count);
    if (bytes.size() < count)
        throw StepFailure{error_number::inputPastEnd, "read past the end of " + name_};
    return bytes;
}

std::string File::readWhole() {
    auto bytes = readAt(0, static_cast<size_t>(length()));
    return std::string(bytes.begin(), bytes.end());
}

int64_t File::secondsSinceChange() {
    struct stat info {};
    if (fstat(fd_, &info) != 0) files_->fail(errno, name_, "read");
    int64_t since = static_cast<int64_t>(time(nullptr)) - static_cast<int64_t>(info.st_mtime);
    return since < 0 ? 0 : since;
}

bool File::othersMayReach() {
    struct stat info {};
    if (fstat(fd_, &info) != 0) files_->fail(errno, name_, "read");
    return (info.st_mode & 077) != 0;
}

void File::writeAt(int64_t offset, std::string_view bytes) {
    failIfInjected(FileOp::write);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                             static_cast<off_t>(offset + static_cast<int64_t>(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) files_->fail(errno, name_, "write");
        done += static_cast<size_t>(n);
    }
}

void File::write(std::string_view bytes) {
    failIfInjected(FileOp::write);
    if (!writeAll(fd_, bytes)) files_->fail(errno, name_, "write");
}

int64_t File::length() {
    struct stat info {};
    if (fstat(fd_, &info) != 0) files_->fail(errno, name_, "length");
    return static_cast<int64_t>(info.st_size);
}

// ---- Files ----

void Files::fail(int err, const std::string& name, std::string_view what) const {
    int number = errorNumberForErrno(err);
    // A name in a folder that does not exist is "Path not found", as DOS reported it.
    if (err == ENOENT && !isFolder(folderOf(name))) number = error_number::pathNotFound;
    throw StepFailure{number, std::string(what) + " " + name + ": " + std::strerror(err)};
}

void Files::failIfInjected(FileOp op, const std::string& name) {
    if (auto err = platform_.injectedFailure(op, name)) fail(*err, name, fileOpName(op));
}

void Files::refuseUnlessRegular(int fd, const std::string& name, std::string_view what) const {
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        int err = errno;
        ::close(fd);
        fail(err, name, what);
    }
    if (S_ISREG(info.st_mode)) return;
    ::close(fd);
    // A folder where a file should be is "Path/File access", as its read would be.
    if (S_ISDIR(info.st_mode)) fail(EISDIR, name, what);
    throw StepFailure{error_number::deviceUnavailable,
                      std::string(what) + " " + name + ": not a regular file"};
}

File Files::openWith(FileOp op, const std::string& name, int flags, Links links) {
    if (op != FileOp::rename) lastFileName_ = name;
    platform_.trace().file(op, name);
    failIfInjected(op, name);
    // Without waiting: a FIFO planted at the name must not hold the node (and the league's
    // lock) for ever. Only a regular file is taken.
    int fd = openRetrying(name, flags | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0));
    if (fd < 0) fail(errno, name, fileOpName(op));
    refuseUnlessRegular(fd, name, fileOpName(op));
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return File(this, fd, name);
}

File Files::openRead(const std::string& name, Links links) {
    return openWith(FileOp::open, name, O_RDONLY, links);
}

File Files::openRecords(const std::string& name, Links links) {
    return openWith(FileOp::open, name, O_RDWR | O_CREAT, links);
}

File Files::create(const std::string& name, Links links) {
    return openWith(FileOp::create, name, O_WRONLY | O_CREAT | O_TRUNC, links);
}

File Files::append(const std::string& name, Links links) {
    return openWith(FileOp::append, name, O_WRONLY | O_CREAT | O_APPEND, links);
}

void Files::createIfMissing(const std::string& name) {
    lastFileName_ = name;
    platform_.trace().file(FileOp::create, name);
    failIfInjected(FileOp::create, name);
    int fd = openRetrying(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    // Something is there after all (a file the open could not reach, a link): it is kept.
    if (fd < 0 && errno == EEXIST) return;
    if (fd < 0) fail(errno, name, "create");
    ::close(fd);
}

void Files::writeFlushed(const std::string& temporary, const std::string& shown,
                         std::string_view bytes, const Ownership* ownership) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    int fd = openRetrying(temporary, flags);
    if (fd < 0 && errno == EEXIST) {
        // Left by a run that ended before its rename (or a link planted there).
        unlinkRetrying(temporary);
        fd = openRetrying(temporary, flags);
    }
    if (fd < 0) fail(errno, shown, "create");
    if (ownership != nullptr) {
        // As far as this process may: the owner only for root, the group for its members. The
        // mode comes last, as a change of owner may clear its set-ID bits.
        if (fchown(fd, ownership->owner, ownership->group) != 0)
            (void)!fchown(fd, static_cast<uid_t>(-1), ownership->group);
        (void)!fchmod(fd, static_cast<mode_t>(ownership->mode & 07777));
    }
    try {
        failIfInjected(FileOp::write, shown);
        if (!writeAll(fd, bytes)) fail(errno, shown, "write");
        failIfInjected(FileOp::flush, shown);
        if (fsyncRetrying(fd) != 0) fail(errno, shown, "flush");
        // A file system that writes late may report its failure only at the close.
        int closed = ::close(fd);
        fd = -1;
        if (closed != 0 && errno != EINTR) fail(errno, shown, "write");
    } catch (...) {
        if (fd >= 0) ::close(fd);
        unlinkRetrying(temporary);
        throw;
    }
}

void Files::renameFlushed(const std::string& temporary, const std::string& name,
                          const std::string& shown) {
    failIfInjected(FileOp::rename, shown);
    refuseToReplace(name, shown);
    if (renameRetrying(temporary, name) != 0) fail(errno, shown, "rename");
    // The rename itself reaches the disk with the folder.
    failIfInjected(FileOp::flush, shown);
    if (!flushFolder(folderOf(name))) fail(errno, shown, "flush");
}

void Files::replace(const std::string& name, std::string_view bytes,
                    const std::string& temporaryName) {
    if (!temporaryName.empty()) {
        writeTemporary(temporaryName, bytes);
        try {
            renameOver(temporaryName, name);
        } catch (...) {
            // Unless the rename was made and only the folder's flush failed.
            if (nameTaken(temporaryName)) unlinkRetrying(temporaryName);
            throw;
        }
        return;
    }
    replaceThroughOwnTemporary(name, bytes, nullptr);
}

void Files::replaceKeepingOwner(const std::string& name, std::string_view bytes) {
    struct stat old {};
    bool kept = lstat(name.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    Ownership ownership{old.st_uid, old.st_gid, old.st_mode};
    replaceThroughOwnTemporary(name, bytes, kept ? &ownership : nullptr);
}

void Files::replaceThroughOwnTemporary(const std::string& name, std::string_view bytes,
                                       const Ownership* ownership) {
    // The steps are traced and failed under the name of the file the caller asked for.
    std::string temporary = ownTemporaryFor(name);
    lastFileName_ = name;
    platform_.trace().file(FileOp::create, name);
    failIfInjected(FileOp::create, name);
    removeLeftovers(name);
    writeFlushed(temporary, name, bytes, ownership);
    try {
        renameFlushed(temporary, name, name);
    } catch (...) {
        if (nameTaken(temporary)) unlinkRetrying(temporary);
        throw;
    }
}

void Files::writeTemporary(const std::string& temporaryName, std::string_view bytes) {
    lastFileName_ = temporaryName;
    platform_.trace().file(FileOp::create, temporaryName);
    failIfInjected(FileOp::create, temporaryName);
    writeFlushed(temporaryName, temporaryName, bytes);
}

void Files::renameOver(const std::string& temporaryName, const std::string& name) {
    lastFileName_ = temporaryName;
    platform_.trace().file(FileOp::rename, temporaryName);
    renameFlushed(temporaryName, name, temporaryName);
}

FileLock Files::lock(const std::string& name, double waitSeconds) {
    lastFileName_ = name;
    failIfInjected(FileOp::lock, name);
    int fd = openRetrying(name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) fail(errno, name, "lock");
    refuseUnlessRegular(fd, name, "lock");
    FileLock lock(fd);
    if (int err = FileLock::take(fd, waitSeconds, [this] { platform_.waitingForAnotherNode(); });
        err != 0) {
        if (err == EAGAIN)
            throw StepFailure{errorNumberForErrno(EAGAIN),
                              "lock " + name + ": held by another process for " +
                                  std::to_string(waitSeconds) + " seconds"};
        fail(err, name, "lock");
    }
    return lock;
}

std::vector<std::string> Files::namesIn(const std::string& folder, NameKind kind) {
    lastFileName_ = folder;
    platform_.trace().file(FileOp::open, folder);
    failIfInjected(FileOp::open, folder);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        int err = errno;
        // The folder itself missing is "Path not found", as any name in it would be.
        throw StepFailure{err == ENOENT ? error_number::pathNotFound : errorNumberForErrno(err),
                          "open " + folder + ": " + std::strerror(err)};
    }
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != ".." && kindAt(folder + "/" + name) == kind)
            names.push_back(std::move(name));
    }
    closedir(dir);
    return names;
}

std::vector<std::string> Files::regularFilesIn(const std::string& folder) {
    return namesIn(folder, NameKind::file);
}

std::vector<std::string> Files::foldersIn(const std::string& folder) {
    return namesIn(folder, NameKind::folder);
}

void Files::removeFolder(const std::string& folder) {
    lastFileName_ = folder;
    platform_.trace().file(FileOp::remove, folder);
    failIfInjected(FileOp::remove, folder);
    if (::rmdir(folder.c_str()) != 0) fail(errno, folder, "remove");
}

void Files::moveFile(const std::string& from, const std::string& to) {
    lastFileName_ = from;
    platform_.trace().file(FileOp::rename, from);
    failIfInjected(FileOp::rename, from);
    if (nameTaken(to)) fail(EEXIST, to, "rename");
    if (::rename(from.c_str(), to.c_str()) == 0) {
        if (!flushFolder(folderOf(to))) fail(errno, to, "flush");
        return;
    }
    if (errno != EXDEV) fail(errno, from, "rename");
    // Another file system: a whole copy first, so that a crash leaves the file where it was.
    int in = openRetrying(from, O_RDONLY | O_NOFOLLOW);
    if (in < 0) fail(errno, from, "open");
    std::string temporary = ownTemporaryFor(to);
    int out = openRetrying(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    auto failClosing = [&](int err, const std::string& name, std::string_view what) {
        ::close(in);
        if (out >= 0) ::close(out);
        ::unlink(temporary.c_str());
        fail(err, name, what);
    };
    if (out < 0) failClosing(errno, to, "create");
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failClosing(errno, from, "read");
        if (n == 0) break;
        if (!writeAll(out, std::string_view(chunk, static_cast<size_t>(n))))
            failClosing(errno, to, "write");
    }
    if (fsync(out) != 0) failClosing(errno, to, "flush");
    ::close(in);
    ::close(out);
    out = -1;
    if (::rename(temporary.c_str(), to.c_str()) != 0) {
        int err = errno;
        ::unlink(temporary.c_str());
        fail(err, to, "rename");
    }
    if (!flushFolder(folderOf(to))) fail(errno, to, "flush");
    if (::unlink(from.c_str()) != 0) fail(errno, from, "remove");
}

std::string Files::currentFolder() {
    char path[4096];
    if (getcwd(path, sizeof path) == nullptr) return ".";
    return path;
}

bool Files::createNew(const std::string& name, std::string_view bytes) {
    lastFileName_ = name;
    platform_.trace().file(FileOp::create, name);
    failIfInjected(FileOp::create, name);
    int fd = openRetrying(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (fd < 0 && errno == EEXIST) return false;
    if (fd < 0) fail(errno, name, "create");
    bool written = writeAll(fd, bytes);
    int err = errno;
    ::close(fd);
    if (!written) {
        ::unlink(name.c_str());
        fail(err, name, "write");
    }
    return true;
}

std::string Files::writePrivateTemporary(const std::string& name, std::string_view bytes) {
    lastFileName_ = name;
    platform_.trace().file(FileOp::create, name);
    failIfInjected(FileOp::create, name);
    removeLeftovers(name);
    std::string temporary = ownTemporaryFor(name);
    unlinkRetrying(temporary);
    int fd = openRetrying(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (fd < 0) fail(errno, name, "create");
    auto failRemoving = [&](int err, std::string_view what) {
        if (fd >= 0) ::close(fd);
        unlinkRetrying(temporary);
        fail(err, name, what);
    };
    // The mode is set on the open file, whatever the umask; nothing is written before.
    if (fchmod(fd, 0600) != 0) failRemoving(errno, "create");
    failIfInjected(FileOp::write, name);
    if (!writeAll(fd, bytes)) failRemoving(errno, "write");
    failIfInjected(FileOp::flush, name);
    if (fsyncRetrying(fd) != 0) failRemoving(errno, "flush");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR) failRemoving(errno, "write");
    return temporary;
}

bool Files::createPrivate(const std::string& name, std::string_view bytes) {
    std::string temporary = writePrivateTemporary(name, bytes);
    failIfInjected(FileOp::rename, name);
    // A link, not a rename: a key another run made first is never replaced.
    bool made = ::link(temporary.c_str(), name.c_str()) == 0;
    int err = errno;
    unlinkRetrying(temporary);
    if (!made && err == EEXIST) return false;
    if (!made) fail(err, name, "rename");
    failIfInjected(FileOp::flush, name);
    if (!flushFolder(folderOf(name))) fail(errno, name, "flush");
    return true;
}

void Files::replacePrivate(const std::string& name, std::string_view bytes) {
    std::string temporary = writePrivateTemporary(name, bytes);
    try {
        renameFlushed(temporary, name, name);
    } catch (...) {
        if (nameTaken(temporary)) unlinkRetrying(temporary);
        throw;
    }
}

bool Files::processRunning(long pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// ---- BusyFlag ----

BusyFlag::~BusyFlag() {
    if (held()) ::unlink(name_.c_str());
}

BusyFlag::BusyFlag(BusyFlag&& other) noexcept : name_(std::move(other.name_)) {
    other.name_.clear();
}

BusyFlag& BusyFlag::operator=(BusyFlag&& other) noexcept {
    if (this != &other) {
        if (held()) ::unlink(name_.c_str());
        name_ = std::move(other.name_);
        other.name_.clear();
    }
    return *this;
}

namespace {

// A busy flag that a crash left: the number of a process that is no longer running, or no
// change for a long time. A flag that names no process (another mailer's) counts as held.
bool leftByACrash(const std::string& name) {
    struct stat info {};
    // Anything but a plain file (a pipe would hold the open) is no flag of a crash's.
    if (lstat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (time(nullptr) - info.st_mtime > Files::staleBusyFlagSeconds) return true;
    int fd = openRetrying(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    char text[32] = {};
    ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return false;
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    bool number = end != text && (*end == '\0' || *end == '\n' || *end == '\r' || *end == ' ');
    return number && !Files::processRunning(pid);
}

}  // namespace

BusyFlag Files::takeBusyFlag(const std::string& name, double waitSeconds) {
    lastFileName_ = name;
    platform_.trace().file(FileOp::create, name);
    failIfInjected(FileOp::create, name);
    const std::string number = std::to_string(getpid()) + "\n";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    for (;;) {
        int fd = openRetrying(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (fd >= 0) {
            BusyFlag flag(name);
            bool written = writeAll(fd, number);
            int err = errno;
            ::close(fd);
            if (!written) fail(err, name, "write");
            return flag;
        }
        if (errno != EEXIST) fail(errno, name, "create");
        if (leftByACrash(name)) {
            ::unlink(name.c_str());
            continue;
        }
        if (std::chrono::steady_clock::now() >= deadline) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void Files::releaseBusyFlag(BusyFlag& flag) {
    if (!flag.held()) return;
    remove(flag.name_);
    flag.name_.clear();
}

void Files::remove(const std::string& name) {
    lastFileName_ = name;
    platform_.trace().file(FileOp::remove, name);
    failIfInjected(FileOp::remove, name);
    if (unlinkRetrying(name) != 0) fail(errno, name, "remove");
}

void Files::removeIfPresent(const std::string& name) {
    lastFileName_ = name;
    platform_.trace().file(FileOp::remove, name);
    failIfInjected(FileOp::remove, name);
    if (unlinkRetrying(name) == 0) return;
    int err = errno;
    if (err == ENOENT && !nameTaken(name)) return;
    fail(err, name, "remove");
}

void Files::flushFolderOf(const std::string& name) {
    failIfInjected(FileOp::flush, name);
    if (!flushFolder(folderOf(name))) fail(errno, name, "flush");
}

void Files::rename(const std::string& from, const std::string& to) {
    platform_.trace().file(FileOp::rename, from);
    failIfInjected(FileOp::rename, from);
    if (renameRetrying(from, to) != 0) fail(errno, from, "rename");
}

void Files::removeLeftoversIn(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir))
        names.emplace_back(entry->d_name);
    closedir(dir);
    for (const std::string& name : names) {
        if (name == "." || name == "..") continue;
        std::string path = folder + "/" + name;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            removeLeftoversIn(path);
            continue;
        }
        // "NAME.PID.tmp": the leftovers of NAME.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) {
            auto dot = name.rfind('.', name.size() - 5);
            if (dot != std::string::npos) removeLeftovers(folder + "/" + name.substr(0, dot));
        }
    }
}

void Files::removeLeftovers(const std::string& name) {
    for (const std::string& leftover : leftoversOf(name))
        unlinkRetrying(leftover);
}

std::vector<std::string> Files::leftoversOf(const std::string& name) {
    std::vector<std::string> leftovers;
    std::string folder = folderOf(name);
    std::string prefix = baseOf(name) + ".";
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return leftovers;
    while (dirent* entry = readdir(dir)) {
        std::string entryName = entry->d_name;
        if (entryName.size() <= prefix.size() + 4 || entryName.rfind(prefix, 0) != 0 ||
            entryName.compare(entryName.size() - 4, 4, ".tmp") != 0)
            continue;
        std::string digits = entryName.substr(prefix.size(), entryName.size() - prefix.size() - 4);
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH)
            leftovers.push_back(name.find('/') == std::string::npos ? entryName
                                                                    : folder + "/" + entryName);
    }
    closedir(dir);
    std::sort(leftovers.begin(), leftovers.end());
    return leftovers;
}

bool Files::exists(const std::string& name) const {
    return access(name.c_str(), F_OK) == 0;
}

bool Files::nameTaken(const std::string& name) {
    struct stat info {};
    return lstat(name.c_str(), &info) == 0;
}

void Files::refuseToReplace(const std::string& name, const std::string& shown) const {
    struct stat info {};
    if (lstat(name.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return;
    // A link, a device, a FIFO or a socket at the name stays what it is: the rename would
    // put a file of the game's in its place (as root, over /dev/null itself).
    if (S_ISLNK(info.st_mode)) fail(ELOOP, shown, "rename");
    if (S_ISDIR(info.st_mode)) fail(EISDIR, shown, "rename");
    throw StepFailure{error_number::deviceUnavailable,
                      "rename over " + name + ": not a regular file"};
}

bool Files::namesDevice(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode));
}

bool Files::isRegularFile(const std::string& name) {
    struct stat info {};
    return lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Files::NameKind Files::kindAt(const std::string& name) {
    struct stat info {};
    if (lstat(name.c_str(), &info) != 0) return NameKind::nothing;
    if (S_ISREG(info.st_mode)) return NameKind::file;
    if (S_ISLNK(info.st_mode)) return NameKind::link;
    if (S_ISDIR(info.st_mode)) return NameKind::folder;
    return NameKind::other;
}

bool Files::sameEntry(const std::string& first, const std::string& second) {
    struct stat a {
    }, b{};
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

void Files::makeFolders(const std::string& path) {
    if (isFolder(path)) return;
    lastFileName_ = path;
    platform_.trace().file(FileOp::create, path);
    failIfInjected(FileOp::create, path);
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        std::string part = path.substr(0, end);
        if (!part.empty() && !isFolder(part) && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            fail(errno, path, "create");
        if (end == std::string::npos) break;
    }
    if (!isFolder(path)) fail(ENOTDIR, path, "create");
}

std::string Files::findIgnoringCase(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0) return path;
    std::string folder = folderOf(path);
    auto slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) return path;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return path;
    std::string found = path;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, base.c_str()) == 0) {
            found = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

}  // namespace ehoardy::platform
