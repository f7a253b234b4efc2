// make_gamedata: writes the data files that come with the game, or PNG previews of the
// pictures among them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BoardArt.h"
#include "DiceArt.h"
#include "Instructions.h"
#include "SampleConfig.h"
#include "display/ImageBlock.h"
#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "display/TextRenderer.h"
#include "look/Palette.h"
#include "platform/Framebuffer.h"
#include "platform/Png.h"
#include "platform/Trace.h"

namespace {

using namespace ehoardy;

// Replaces the file if it exists. The folder must exist, as an ofstream creates files but not
// directories; a failed open leaves the stream in the failed state, so the later steps do nothing
// and the result is false.
bool writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that shows up only then, such as a full disk, is
    // still seen by the test below.
    out.close();
    if (!out) std::fprintf(stderr, "make_gamedata: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// Views the vector's memory as characters without copying it. The length goes along, so zero bytes
// inside the data are written like the others.
bool writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    return writeBytes(path,
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool writePreview(const platform::Framebuffer& frame, const std::filesystem::path& path) {
    bool ok = platform::writePng(frame, path.string());
    if (!ok) std::fprintf(stderr, "make_gamedata: cannot write %s\n", path.c_str());
    return ok;
}

void setGamePalette(display::Surface& surface) {
    // The table has no entry for attribute 0, so attribute n takes entry n - 1: attribute 1 reads
    // entry 0 and attribute 15 reads entry 14.
    for (int attribute = 1; attribute <= 15; ++attribute)
        surface.setPalette(attribute, look::palette[static_cast<size_t>(attribute - 1)]);
    surface.setColors(11, 0);
}

// The four bit planes of the board background, in display-memory order.
std::vector<std::vector<uint8_t>> backgroundPlanes() {
    // The surface draws into this frame, so frame and trace are declared first and outlive it.
    auto frame = std::make_unique<platform::Framebuffer>();
    platform::Trace trace;
    display::Surface surface(*frame, trace);
    gamedata::drawBoardBackground(surface);
    std::vector<std::vector<uint8_t>> planes;
    planes.reserve(4);
    // Plane k holds bit k of each pixel's attribute: attribute 11 (binary 1011) sets bits in
    // planes 0, 1 and 3. The planes carry attribute numbers, not colours, so no palette is needed
    // here.
    for (int k = 0; k < 4; ++k)
        planes.push_back(surface.planeBytes(k));
    return planes;
}

// Each write stands before "&& ok", so a failure doesn't keep the later files from being tried,
// yet one failure makes the result false.
bool writeGameFiles(const std::filesystem::path& folder) {
    bool ok = writeBytes(folder / "die.img", gamedata::dieFile());
    auto planes = backgroundPlanes();
    for (int k = 0; k < 4; ++k)
        ok = writeBytes(folder / ("homain" + std::to_string(k) + ".ega"),
                        display::planeFileBytes(planes[static_cast<size_t>(k)])) &&
             ok;
    ok = writeBytes(folder / "hoplayer.doc", gamedata::instructionsFile()) && ok;
    ok = writeBytes(folder / "hoconfig.dta", gamedata::sampleConfig()) && ok;
    return ok;
}

// The background as the game loads it: the planes alone, shown in the game's palette.
bool writeBackgroundPreview(const std::filesystem::path& path) {
    auto frame = std::make_unique<platform::Framebuffer>();
    platform::Trace trace;
    display::Surface surface(*frame, trace);
    setGamePalette(surface);
    auto planes = backgroundPlanes();
    for (int k = 0; k < 4; ++k)
        surface.loadPlane(k, planes[static_cast<size_t>(k)]);
    return writePreview(*frame, path);
}

// The twelve die images read back from the die file and put as the game puts them: the
// normal faces in the upper row, the highlighted ones below.
bool writeDicePreview(const std::filesystem::path& path) {
    auto frame = std::make_unique<platform::Framebuffer>();
    platform::Trace trace;
    display::Surface surface(*frame, trace);
    setGamePalette(surface);
    // The fill takes pixel corners, so the world window is off until the dice are put.
    surface.setWorldWindow(false);
    surface.fill(0, 0, display::Surface::width - 1, display::Surface::height - 1,
                 gamedata::boardColour);

    display::TextCell text(surface, trace);
    text.params().pitch = 7;
    text.params().charHeight = 16;
    text.params().screenMode = 9;
    text.params().defaultFontFile = 1;
    text.setShadow(true);
    text.draw(5, 8, 15, 0, "On the table");
    text.draw(15, 8, 15, 0, "Selected");

    // Built afresh in memory, so the preview needs no "die.img" on disk. The spans below point
    // into this vector, which must stay alive and unchanged during the loop.
    std::vector<uint8_t> file = gamedata::dieFile();
    // World y grows upwards, which puts the row at 205 above the one at 65 and turns the
    // bottom-first blocks upright.
    surface.setWorldWindow(true);
    for (size_t i = 0; i < display::dieRecords.size(); ++i) {
        display::ImageBlock block;
        const auto& record = display::dieRecords[i];
        display::ImageBlock::parse(std::span<const uint8_t>(file).subspan(
                                       static_cast<size_t>(record.offset), record.length),
                                   block);
        // Record 8, the highlighted 3, lands at x = 60 + 100 * 2 = 260, y = 65. The last column
        // starts at 560 and, 63 pixels wide, ends at 622, inside the 640.
        int x = 60 + 100 * static_cast<int>(i % 6);
        int y = i < 6 ? 205 : 65;  // world y of the block's lowest row
        surface.putImage(x, y, block);
    }
    return writePreview(*frame, path);
}

int usage() {
    std::fprintf(stderr,
                 "usage: make_gamedata OUTDIR          write the game's data files\n"
                 "       make_gamedata --previews DIR  write board-background.png, dice.png\n");
    return 2;
}

}  // namespace

// Exit status: 0 when all files were written, 1 when one failed, 2 for wrong arguments.
int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // A lone "--previews" is not taken as a folder name; it falls through to the usage text.
    if (args.size() == 1 && args[0] != "--previews")
        return writeGameFiles(std::filesystem::path(args[0])) ? 0 : 1;
    if (args.size() == 2 && args[0] == "--previews") {
        std::filesystem::path folder(args[1]);
        std::error_code failed;
        // The error_code overload reports failure without throwing. If the folder can't be made,
        // the PNG writes fail and set the exit status.
        std::filesystem::create_directories(folder, failed);
        bool ok = writeBackgroundPreview(folder / "board-background.png");
        ok = writeDicePreview(folder / "dice.png") && ok;
        return ok ? 0 : 1;
    }
    return usage();
}
