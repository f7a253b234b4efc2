// A player file's bytes, record after record.
#include "support/PlayerFileBytes.h"

namespace ehoardy::test {

std::string playerFileBytes(const std::vector<rules::PlayerRecord>& records) {
    std::string bytes;
    for (const rules::PlayerRecord& r : records) {
        auto encoded = r.encode();
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

}  // namespace ehoardy::test
