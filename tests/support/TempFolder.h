// The one temporary folder of the tests: made fresh, removed with everything in it when the
// object goes, so that no test leaves files in the source tree. A test either works in it
// (the folder is the current directory while it lives) or only puts files there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ehoardy::test {

class TempFolder {
  public:
    enum class Enter { yes, no };

    explicit TempFolder(Enter enter = Enter::yes, const std::string& prefix = "ehoardy-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

void writeFile(const std::string& name, const std::string& bytes);
void writeFile(const std::string& name, const std::vector<uint8_t>& bytes);
std::string readFile(const std::string& name);

}  // namespace ehoardy::test
