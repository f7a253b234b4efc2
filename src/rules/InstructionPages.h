// The pages of the instructions "hoplayer.doc": lines holding only the character 255 end a
// page.
#pragma once

#include <string>
#include <vector>

namespace ehoardy::rules {

// The lines of each page, in order; a file with k page ends has k + 1 pages (an empty one
// after a page end at the end of the file).
std::vector<std::vector<std::string>> instructionPages(const std::vector<std::string>& lines);

}  // namespace ehoardy::rules
