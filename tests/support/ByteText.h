// Byte strings in tests: made from numbers, and shown with the unprintable bytes as <n>.
#pragma once

#include <initializer_list>
#include <string>

namespace ehoardy::test {

std::string bytesOf(std::initializer_list<int> values);
// Printable ASCII as itself, every other byte as <n> in decimal.
std::string shownBytes(const std::string& bytes);

}  // namespace ehoardy::test
