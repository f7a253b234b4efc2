// Standard input, output and error are always open when the program starts its work.
#pragma once

namespace ehoardy::platform {

// Opens /dev/null on any of the three standard descriptors that a board left closed, so that
// no data file opened later takes its number: the plain text screen would be written into
// it, or keys read from it.
void openClosedStandardStreams();

}  // namespace ehoardy::platform
