// The body of every drop-file fuzz target: one input becomes the drop file of a fresh run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::fuzz {

using Reader = void (*)(control::Run&);

// Writes the input as the drop file `commandLine` names (stored on disk in small letters, so
// that the case-insensitive look-up runs too), reads it with `reader`, and checks what a read
// that did not end the run must give. Aborts on a broken rule; a fatal end of the run is an
// ordinary outcome.
void readAsDropFile(const uint8_t* data, size_t size, const std::string& commandLine,
                    Reader reader);

}  // namespace ehoardy::fuzz
