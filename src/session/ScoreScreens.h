// The screens of the league: the high scores paged by ten, the hall of fame, and the
// instructions page by page.
#pragma once

namespace ehoardy::session {

class Run;

// The month's players, ten a page, then the question of the hall of fame.
void showHighScores(Run& run);
void showHallOfFame(Run& run);
// "hoplayer.doc" page by page; pages end at lines holding only the character 255.
void showInstructions(Run& run);

}  // namespace ehoardy::session
