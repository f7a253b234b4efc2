// Making and showing byte strings for tests.
#include "support/ByteText.h"

namespace ehoardy::test {

std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

std::string shownBytes(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127)
            out += c;
        else
            out += "<" + std::to_string(b) + ">";
    }
    return out;
}

}  // namespace ehoardy::test
