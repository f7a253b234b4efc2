// The shared checks and the line splitting of the fuzz targets.
#include "FuzzChecks.h"

#include <cstdio>
#include <cstdlib>

namespace ehoardy::fuzz {

void check(bool rule, const char* what) {
    if (rule) return;
    std::fprintf(stderr, "broken rule: %s\n", what);
    std::abort();
}

std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

bool noControlCharacters(std::string_view text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) return false;
    }
    return true;
}

namespace {

// The line that starts at `at`, and where the next one starts.
std::string lineAt(std::string_view bytes, size_t& at) {
    size_t lf = bytes.find('\n', at);
    size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    std::string line(bytes.substr(at, end - at));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = lf == std::string_view::npos ? bytes.size() : lf + 1;
    return line;
}

}  // namespace

std::vector<std::string> textLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size())
        lines.push_back(lineAt(bytes, at));
    return lines;
}

std::optional<std::vector<std::string>> firstLines(std::string_view bytes, size_t count) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (lines.size() < count) {
        if (at >= bytes.size()) return std::nullopt;
        lines.push_back(lineAt(bytes, at));
    }
    return lines;
}

}  // namespace ehoardy::fuzz
