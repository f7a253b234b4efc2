// Runs one fuzz input through a drop-file reader with a scripted platform in a folder of its
// own, and checks the caller's fields.
#include "DropFileFuzz.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "control/Run.h"
#include "platform/Display.h"
#include "platform/RunEnd.h"
#include "platform/script/ScriptedPlatform.h"
#include "shared/Text.h"

namespace ehoardy::fuzz {

namespace {

namespace fs = std::filesystem;

// The readers and the error trap work in the current directory: a temporary one, entered
// once. The plain text screen of the fatal end goes nowhere.
struct Workplace {
    fs::path folder;
    Workplace() {
        std::string pattern = (fs::temp_directory_path() / "ehoardy-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        fs::current_path(folder);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
    }
    ~Workplace() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

void check(bool rule, const char* what) {
    if (rule) return;
    std::fprintf(stderr, "broken rule: %s\n", what);
    std::abort();
}

bool noControlCharacters(const std::string& text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) return false;
    }
    return true;
}

}  // namespace

void readAsDropFile(const uint8_t* data, size_t size, const std::string& commandLine,
                    Reader reader) {
    static Workplace workplace;
    std::string onDisk = lowerAscii(commandLine);
    {
        std::ofstream out(onDisk, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::error_code ignored;
    fs::remove("ehoerror.log", ignored);

    platform::script::ScriptedPlatform platform(
        {}, *platform::script::parseClockStart("2026-05-14 10:00:30"), ".",
        platform::makeDisplay("headless"));
    control::Run run(platform);
    std::string line = upperAscii(commandLine);
    run.caller.setDropFilePath(line);
    run.files.setLastFileName(line);
    run.dropFileTyped = commandLine;
    try {
        reader(run);
    } catch (const platform::RunEnd&) {
        // The error trap's fatal end: the drop file could not be read.
        check(fs::exists("ehoerror.log"), "a fatal end without a log record");
        return;
    } catch (const platform::HarnessStop&) {
        check(false, "the reader waited without end");
    }
    const door::CallerInfo& caller = run.caller;
    check(caller.firstName.size() == door::CallerInfo::firstNameWidth, "firstName width");
    check(caller.fullName.size() == door::CallerInfo::fullNameWidth, "fullName width");
    check(caller.connection.size() == door::CallerInfo::connectionWidth, "connection width");
    check(noControlCharacters(caller.firstName), "control character in firstName");
    check(noControlCharacters(caller.fullName), "control character in fullName");
    check(!fs::exists("ehoerror.log"), "a log record without a fatal end");
}

}  // namespace ehoardy::fuzz
