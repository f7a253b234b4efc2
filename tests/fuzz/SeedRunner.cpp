// The entry of a fuzz target outside the fuzz build: runs each file of the folders (or the
// files) named on the command line once through the target, so that the seed corpora pass
// the same checks in every build. A folder without a file is a failure.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& given) {
    std::vector<std::filesystem::path> inputs;
    if (!std::filesystem::is_directory(given)) return {given};
    for (const auto& entry : std::filesystem::directory_iterator(given))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    size_t run = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> inputs = inputsOf(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "no input in %s\n", argv[i]);
            return 1;
        }
        for (const std::filesystem::path& input : inputs) {
            std::ifstream in(input, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", input.c_str());
                return 1;
            }
            std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
            std::printf("%s\n", input.c_str());
            std::fflush(stdout);
            // An empty input still gets a buffer of its own.
            std::vector<uint8_t> owned(bytes.empty() ? 1 : bytes.size());
            std::copy(bytes.begin(), bytes.end(), owned.begin());
            LLVMFuzzerTestOneInput(owned.data(), bytes.size());
            ++run;
        }
    }
    std::printf("%zu inputs\n", run);
    return run > 0 ? 0 : 1;
}
