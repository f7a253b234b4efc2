// Where a replay's outcome differs from the recorded one, said so that the first difference
// can be found without a diff tool: the line with its number and neighbours for texts, the
// byte offset for files, the pixel for screenshots.
#pragma once

#include <string>
#include <vector>

#include "regression/RegressionCase.h"

namespace ehoardy::test {

// Empty when both texts are the same; else the first differing line, numbered from 1, with
// the lines before it and the next lines of both sides.
std::string textDifference(const std::string& what, const std::string& expected,
                           const std::string& got);

// Empty when both are the same; else the first differing byte offset.
std::string bytesDifference(const std::string& what, const std::string& expected,
                            const std::string& got);

// Empty when both PNGs show the same pixels; else the first differing pixel.
std::string pixelDifference(const std::string& what, const std::string& expectedPng,
                            const std::string& gotPng);

// Every difference, one text each; empty when the outcomes are the same.
std::vector<std::string> differences(const Outcome& expected, const Outcome& got);

}  // namespace ehoardy::test
