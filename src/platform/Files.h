// The file steps of the game: open, create, append, read, write, remove, rename, the
// replacement of a file whole and the league's lock. Every step is traced, may be made to
// fail by the scripted mode, and raises a StepFailure with the error number of the error trap
// when it fails. Names without a folder are in the current directory. Files are made with
// mode 0666 less the umask. Only regular files are opened (without waiting, so that a FIFO
// cannot hold the run) or replaced: anything else at a name is "Device unavailable" (68).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Failure.h"
#include "platform/FileLock.h"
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
    // The whole file from its start (error 62 when it is shorter than its length said).
    std::string readWhole();
    // Seconds since the file's last change, by the system's clock (0 for a change to come).
    int64_t secondsSinceChange();
    // Anyone but its owner may read or write it.
    bool othersMayReach();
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

// A Binkley-style busy flag that this process holds (Files::takeBusyFlag): while it stands,
// the mailer leaves the address's flow files alone. Removed by Files::releaseBusyFlag, or
// when it goes while still held.
class BusyFlag {
  public:
    BusyFlag() = default;
    ~BusyFlag();
    BusyFlag(BusyFlag&& other) noexcept;
    BusyFlag& operator=(BusyFlag&& other) noexcept;
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

    bool held() const { return !name_.empty(); }

  private:
    friend class Files;
    explicit BusyFlag(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// Whether an open may follow a symbolic link standing at the file's name. The fixed-name
// files of the game folder are opened with `refuse`, so that a link planted there cannot make
// the program write where it points: the open fails with ELOOP ("Path/File access", 75).
enum class Links { follow, refuse };

class Files {
  public:
    explicit Files(Platform& platform) : platform_(platform) {}

    File openRead(const std::string& name, Links links = Links::follow);
    // For record access: read and write, created empty when missing.
    File openRecords(const std::string& name, Links links = Links::follow);
    File create(const std::string& name, Links links = Links::follow);
    File append(const std::string& name, Links links = Links::follow);
    // Makes an empty file only where nothing stands at `name` (never through a link, never
    // truncating a file that is there after all); traced as a `create`.
    void createIfMissing(const std::string& name);

    // Replaces the file `name` by `bytes` so that a failure or a crash at any point leaves
    // either the old file or the whole new one: the bytes go to a temporary file in the same
    // folder (created anew, never through a link), are flushed to the disk, and the temporary
    // file is renamed over `name` (a link at `name` is replaced, not followed); then the
    // folder is flushed. A failure before the rename removes the temporary file.
    //
    // The temporary file is "NAME.PID.tmp", and leftovers of processes that have died are
    // removed first; such a replacement is traced as one `create` of NAME. With a
    // `temporaryName` (as "hoardy.tmp" for the hall of fame) that file is used instead, and
    // traced as its `create` and its `rename`; a leftover of it is removed, so only one writer
    // may use it at a time (the league's lock). The steps are create, write, flush, rename and
    // the flush of the folder, each failed by the scripted mode under the traced name.
    void replace(const std::string& name, std::string_view bytes,
                 const std::string& temporaryName = "");
    // The same replacement (traced and failed as a `create` of NAME) of a file that others
    // share: the new file takes the old one's permissions, its group and, where this process
    // may give them, its owner, before it is renamed into place. So a change made as another
    // user (the sysop's tool run by root) leaves the player file writable for the board's
    // nodes as it was.
    void replaceKeepingOwner(const std::string& name, std::string_view bytes);
    // A replacement in two halves, for a rename that must wait for another step: `bytes`
    // written to `temporaryName` (a leftover of it removed first, never through a link) and
    // flushed to the disk, traced as its `create`; a failure removes the temporary file. Then
    // the rename over `name` and the flush of the folder, traced as its `rename`; a failure
    // there keeps the temporary file, whole, for the next try.
    void writeTemporary(const std::string& temporaryName, std::string_view bytes);
    void renameOver(const std::string& temporaryName, const std::string& name);
    // Removes the temporary files that replacements of `name` by processes that have died
    // left beside it (a replacement does so itself first). Untraced, and never a failure.
    static void removeLeftovers(const std::string& name);
    // Those leftovers, by their paths, without removing them.
    static std::vector<std::string> leftoversOf(const std::string& name);
    // The same for every file of `folder`, and of the folders in it.
    static void removeLeftoversIn(const std::string& folder);

    // The exclusive lock on the lock file `name` (made when missing, never through a link),
    // waited for at most `waitSeconds`. A lock held by another process all that time fails as
    // a file locked by another program does ("Permission denied", 70), so that the error
    // trap's retries apply. A numbered step `lock NAME`; it has no `file` trace line, so that
    // the `file` lines of a run stay those of its files.
    FileLock lock(const std::string& name, double waitSeconds = FileLock::defaultWaitSeconds);

    // The names of the regular files in `folder` (no link, no folder, nothing else), in no
    // order; a step `open FOLDER`.
    std::vector<std::string> regularFilesIn(const std::string& folder);
    // The names of the folders in `folder` (no link); a step `open FOLDER`.
    std::vector<std::string> foldersIn(const std::string& folder);
    // Removes the folder `folder`, which must be empty; a step `remove FOLDER`.
    void removeFolder(const std::string& folder);
    // Moves the file `from` to `to`, where nothing stands (never through a link): renamed, or,
    // across file systems, copied whole to a temporary file beside `to`, flushed, renamed
    // there, and then `from` removed. A step `rename FROM`.
    void moveFile(const std::string& from, const std::string& to);
    // The absolute path of the current folder (the game folder).
    static std::string currentFolder();
    // Makes the file `name` holding `bytes` only where nothing stands at the name (never
    // through a link); false when something does. A step `create NAME`.
    bool createNew(const std::string& name, std::string_view bytes);
    // The same for a file that only its owner may read and write (mode 0600), made whole: the
    // bytes go to a temporary file of that mode, flushed to the disk, which is then linked at
    // `name` where nothing stands there, and the folder flushed. False when something does.
    bool createPrivate(const std::string& name, std::string_view bytes);
    // Replaces `name` as `replace` does by a file that only its owner may read and write
    // (mode 0600 whatever the umask), for copies of a secret.
    void replacePrivate(const std::string& name, std::string_view bytes);
    // A process of this number is running (a busy flag's owner, say).
    static bool processRunning(long pid);

    // Takes the busy flag `name`: made where nothing stands there, holding this process's
    // number. A flag whose process is no longer running, or that has not changed for
    // `staleBusyFlagSeconds` (binkd's kill-old-bsy of its sample configuration), was left by a
    // crash and is taken over. One held by another all through `waitSeconds` is not taken:
    // the result is not held(), and the caller leaves its step for a later run. A step
    // `create NAME`.
    static constexpr int staleBusyFlagSeconds = 12 * 60 * 60;
    BusyFlag takeBusyFlag(const std::string& name, double waitSeconds);
    // Removes the flag; a step `remove NAME`.
    void releaseBusyFlag(BusyFlag& flag);

    void remove(const std::string& name);
    // Removes `name` where it is there; a file that is really gone already is no failure.
    void removeIfPresent(const std::string& name);
    void rename(const std::string& from, const std::string& to);
    // Flushes the folder of `name` to the disk, so that a removal or a rename in it is kept
    // before the next step; traced as a numbered `flush` step of `name`.
    void flushFolderOf(const std::string& name);
    bool exists(const std::string& name) const;
    // Something stands at `name`, a link to nowhere included.
    static bool nameTaken(const std::string& name);
    // A regular file stands at `name` itself, not a link.
    static bool isRegularFile(const std::string& name);
    // `path` names a device (a character or block special file, through links too), as
    // /dev/null does.
    static bool namesDevice(const std::string& path);
    // What stands at `name` itself (a link is not followed).
    enum class NameKind { nothing, file, link, folder, other };
    static NameKind kindAt(const std::string& name);
    // `first` and `second` name the same folder (or file), however they are written.
    static bool sameEntry(const std::string& first, const std::string& second);

    // Makes the folder `path` and the folders above it that are missing (mode 0777 less the
    // umask); nothing when it is there. Traced and failed as a `create` of the path.
    void makeFolders(const std::string& path);

    // `path` when it exists; otherwise the file in the same folder whose name matches it
    // case-insensitively; otherwise `path` unchanged.
    static std::string findIgnoringCase(const std::string& path);

    // The name of the file most recently opened, created or removed.
    const std::string& lastFileName() const { return lastFileName_; }
    void setLastFileName(std::string name) { lastFileName_ = std::move(name); }

  private:
    friend class File;
    File openWith(FileOp op, const std::string& name, int flags, Links links);
    [[noreturn]] void fail(int err, const std::string& name, std::string_view what) const;
    // Closes `fd` and fails the step unless it is a regular file: "Device unavailable" (68)
    // for a device, a FIFO or a socket, "Path/File access" (75) for a folder.
    void refuseUnlessRegular(int fd, const std::string& name, std::string_view what) const;
    // Fails unless `name` is missing or a regular file: a link (75), a folder (75), anything
    // else (68) is never renamed over.
    void refuseToReplace(const std::string& name, const std::string& shown) const;
    void failIfInjected(FileOp op, const std::string& name);
    // The names in `folder` of what is of `kind` there (a link is not followed); a step
    // `open FOLDER`.
    std::vector<std::string> namesIn(const std::string& folder, NameKind kind);
    // The owner, group and permissions a replacement gives its new file.
    struct Ownership {
        unsigned owner = 0;
        unsigned group = 0;
        unsigned mode = 0;
    };
    // Creates `temporary` anew and writes `bytes` into it flushed to the disk, failing as
    // `shown`; a failure removes it. With `ownership`, the file takes it as far as this process
    // may give it.
    void writeFlushed(const std::string& temporary, const std::string& shown,
                      std::string_view bytes, const Ownership* ownership = nullptr);
    // The private file's bytes in "NAME.PID.tmp" (mode 0600, flushed), traced as the `create`
    // of `name`; its path. A failure removes it.
    std::string writePrivateTemporary(const std::string& name, std::string_view bytes);
    // `replace` through "NAME.PID.tmp".
    void replaceThroughOwnTemporary(const std::string& name, std::string_view bytes,
                                    const Ownership* ownership);
    // Renames `temporary` over `name` and flushes the folder, failing as `shown`.
    void renameFlushed(const std::string& temporary, const std::string& name,
                       const std::string& shown);

    Platform& platform_;
    std::string lastFileName_;
};

}  // namespace ehoardy::platform
