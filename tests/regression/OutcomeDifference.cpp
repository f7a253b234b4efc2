// The comparisons of a replay: texts by lines, files by bytes, screenshots by pixels.
#include "regression/OutcomeDifference.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "regression/PngPixels.h"

namespace ehoardy::test {

namespace {

constexpr size_t contextLines = 3;

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        found.push_back(line);
    if (!text.empty() && text.back() != '\n') found.back() += "  (no line end)";
    return found;
}

std::string numbered(const char* mark, size_t index, const std::vector<std::string>& lines) {
    std::string number = std::to_string(index + 1);
    std::string text = index < lines.size() ? lines[index] : "(end)";
    return std::string(mark) + std::string(number.size() < 6 ? 6 - number.size() : 0, ' ') +
           number + "  " + text + "\n";
}

std::string hexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", byte);
    return text;
}

std::string hexColour(uint32_t rgb) {
    char text[12];
    std::snprintf(text, sizeof text, "#%06x", rgb);
    return text;
}

void add(std::vector<std::string>& found, std::string difference) {
    if (!difference.empty()) found.push_back(std::move(difference));
}

using Named = std::map<std::string, std::string>;
using ContentDifference = std::string (*)(const std::string&, const std::string&,
                                          const std::string&);

// Two sets of named files: the names on one side only, then the contents of the others.
void addSetDifferences(std::vector<std::string>& found, const std::string& folder,
                       const Named& expected, const Named& got, ContentDifference compare) {
    for (const auto& [name, content] : expected)
        if (got.count(name) == 0)
            found.push_back(folder + "/" + name + ": expected, but the run made none");
    for (const auto& [name, content] : got)
        if (expected.count(name) == 0)
            found.push_back(folder + "/" + name + ": made by the run, not expected");
    for (const auto& [name, content] : expected)
        if (auto other = got.find(name); other != got.end())
            add(found, compare(folder + "/" + name, content, other->second));
}

}  // namespace

std::string textDifference(const std::string& what, const std::string& expected,
                           const std::string& got) {
    if (expected == got) return "";
    std::vector<std::string> want = splitLines(expected), have = splitLines(got);
    size_t first = 0;
    while (first < want.size() && first < have.size() && want[first] == have[first])
        ++first;
    std::string out = what + ": first difference at line " + std::to_string(first + 1) +
                      " (expected " + std::to_string(want.size()) + " lines, got " +
                      std::to_string(have.size()) + ")\n";
    for (size_t i = first > contextLines ? first - contextLines : 0; i < first; ++i)
        out += numbered("   ", i, want);
    for (size_t i = first; i <= first + contextLines && i <= want.size(); ++i)
        out += numbered(" - ", i, want);
    for (size_t i = first; i <= first + contextLines && i <= have.size(); ++i)
        out += numbered(" + ", i, have);
    return out;
}

std::string bytesDifference(const std::string& what, const std::string& expected,
                            const std::string& got) {
    if (expected == got) return "";
    size_t at = 0;
    while (at < expected.size() && at < got.size() && expected[at] == got[at])
        ++at;
    std::string out = what + ": first difference at byte " + std::to_string(at) + " (expected " +
                      std::to_string(expected.size()) + " bytes, got " +
                      std::to_string(got.size()) + "): ";
    auto side = [&](const std::string& bytes) {
        return at < bytes.size() ? hexByte(static_cast<unsigned char>(bytes[at])) : "the end";
    };
    return out + "expected " + side(expected) + ", got " + side(got);
}

std::string pixelDifference(const std::string& what, const std::string& expectedPng,
                            const std::string& gotPng) {
    if (expectedPng == gotPng) return "";
    auto want = decodePng(expectedPng), have = decodePng(gotPng);
    if (!want || !have) return what + ": " + (want ? "got" : "expected") + " is no readable PNG";
    if (want->width != have->width || want->height != have->height)
        return what + ": expected " + std::to_string(want->width) + "x" +
               std::to_string(want->height) + " pixels, got " + std::to_string(have->width) + "x" +
               std::to_string(have->height);
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < want->height; ++y)
        for (int x = 0; x < want->width; ++x) {
            if (want->at(x, y) == have->at(x, y)) continue;
            if (differing == 0) {
                firstX = x;
                firstY = y;
            }
            ++differing;
        }
    if (differing == 0) return "";
    return what + ": first difference at pixel x " + std::to_string(firstX) + ", y " +
           std::to_string(firstY) + ": expected " + hexColour(want->at(firstX, firstY)) + ", got " +
           hexColour(have->at(firstX, firstY)) + "; " + std::to_string(differing) +
           " pixels differ";
}

std::vector<std::string> differences(const Outcome& expected, const Outcome& got) {
    std::vector<std::string> found;
    if (expected.exitCode != got.exitCode)
        found.push_back("exit: expected " + std::to_string(expected.exitCode) + ", got " +
                        std::to_string(got.exitCode));
    add(found, textDifference("trace", expected.trace, got.trace));
    add(found, textDifference("stdout", expected.standardOutput, got.standardOutput));
    add(found, textDifference("stderr", expected.standardError, got.standardError));
    addSetDifferences(found, "files", expected.files, got.files, bytesDifference);
    addSetDifferences(found, "shots", expected.shots, got.shots, pixelDifference);
    return found;
}

}  // namespace ehoardy::test
