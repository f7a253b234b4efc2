// The error log's records in the system's log and on standard error.
#include "platform/SystemLog.h"

#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/line/HandOffVariables.h"

namespace ehoardy::platform {

namespace {

bool sameOpenFile(int a, int b) {
    struct stat first {
    }, second{};
    if (a < 0 || b < 0 || fstat(a, &first) != 0 || fstat(b, &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<size_t>(n));
    }
}

bool recordsOffStandardError = false;

}  // namespace

void keepRecordsOffStandardError() {
    recordsOffStandardError = true;
}

std::string recordLine(std::string_view record) {
    std::vector<std::string> lines;
    while (!record.empty()) {
        size_t end = record.find("\r\n");
        std::string line(record.substr(0, end));
        record.remove_prefix(end == std::string_view::npos ? record.size() : end + 2);
        for (char& c : line) {
            auto byte = static_cast<unsigned char>(c);
            if (byte < 32 || byte == 127) c = ' ';
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        // The record's closing line of dashes says nothing on one line.
        if (line.empty() || line.find_first_not_of('-') == std::string::npos) continue;
        lines.push_back(line);
    }
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i)
        joined += (i == 0 ? "" : i == 1 ? " " : "; ") + lines[i];
    return joined;
}

bool standardErrorIsCallersLine() {
    return sameOpenFile(STDERR_FILENO, STDIN_FILENO) ||
           sameOpenFile(STDERR_FILENO, STDOUT_FILENO) ||
           sameOpenFile(STDERR_FILENO, line::socketFromHandOff());
}

void reportRecord(std::string_view record, RecordKind kind) {
    std::string line = recordLine(record);
    static bool opened = false;
    if (!opened) {
        openlog(program_invocation_short_name, LOG_PID, LOG_USER);
        opened = true;
    }
    syslog(kind == RecordKind::failure ? LOG_ERR : LOG_WARNING, "%s", line.c_str());
    if (!recordsOffStandardError && !standardErrorIsCallersLine())
        writeAll(STDERR_FILENO, std::string(program_invocation_short_name) + ": " + line + "\n");
}

}  // namespace ehoardy::platform
