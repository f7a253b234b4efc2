// A fresh temporary folder that the test works in: entered on construction, left and removed
// on destruction, so that no test leaves files in the source tree.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ehoardy::test {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

void writeFile(const std::string& name, const std::string& bytes);
void writeFile(const std::string& name, const std::vector<uint8_t>& bytes);
std::string readFile(const std::string& name);

}  // namespace ehoardy::test
