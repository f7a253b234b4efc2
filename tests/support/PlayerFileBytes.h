// The bytes of a player file made of whole records, for the tests that start from a league.
#pragma once

#include <string>
#include <vector>

#include "rules/PlayerRecord.h"

namespace ehoardy::test {

std::string playerFileBytes(const std::vector<rules::PlayerRecord>& records);

}  // namespace ehoardy::test
