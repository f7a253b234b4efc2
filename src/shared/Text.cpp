// The program's text and number forms.
#include "shared/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ehoardy {

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

double numericValue(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    double value = 0;
    bool digits = false;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at++] - '0');
        digits = true;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        double scale = 0.1;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value += (text[at++] - '0') * scale;
            scale /= 10;
            digits = true;
        }
    }
    if (!digits) return 0;
    return negative ? -value : value;
}

int64_t roundHalfEven(double value) {
    if (!std::isfinite(value)) return 0;
    if (value > 9.0e18) return std::numeric_limits<int64_t>::max();
    if (value < -9.0e18) return std::numeric_limits<int64_t>::min();
    double floor = std::floor(value);
    double fraction = value - floor;
    auto result = static_cast<int64_t>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0))) ++result;
    return result;
}

int16_t roundHalfEven16(double value) {
    int64_t rounded = roundHalfEven(value);
    if (rounded > 32767) return 32767;
    if (rounded < -32768) return -32768;
    return static_cast<int16_t>(rounded);
}

std::string numberText(int64_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string numberField(int64_t value) {
    return numberText(value) + " ";
}

std::string formatThousands(int64_t value) {
    if (value == 0) return "0";
    // The groups are counted on the digits alone, so that no comma follows the minus sign.
    std::string out = value < 0 ? "-" : "";
    std::string digits = std::to_string(value);
    if (value < 0) digits.erase(0, 1);
    size_t length = digits.size();
    for (size_t i = 1; i <= length; ++i) {
        out += digits[i - 1];
        if ((length > 3 && i == length - 3) || (length > 6 && i == length - 6) ||
            (length > 9 && i == length - 9))
            out += ',';
    }
    return out;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string trimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return std::string(text.substr(0, end));
}

std::string fixedWidth(std::string_view text, size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

std::string padLeft(std::string_view text, size_t width) {
    if (text.size() >= width) return std::string(text);
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return lines;
}

}  // namespace ehoardy
