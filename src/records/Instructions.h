// The instructions viewer: "hoplayer.doc" page by page.
#pragma once

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

constexpr const char* instructionsName = "hoplayer.doc";

// Pages end at lines holding only the character 255.
void showInstructions(control::Run& run);

}  // namespace ehoardy::records
