// The high-scores screen of the month's players, paged by ten.
#pragma once

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

void showHighScores(control::Run& run);

}  // namespace ehoardy::records
