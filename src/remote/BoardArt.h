// The board's fixed content on the caller's screen: the panels, the captions, the key help,
// the points table and the frames, drawn as the console's board picture has them.
#pragma once

#include "remote/RemoteScreen.h"

namespace ehoardy::remote {

void drawBoardArt(RemoteScreen& screen);

}  // namespace ehoardy::remote
