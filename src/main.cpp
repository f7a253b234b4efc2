// The entry of ehoardy: builds the platform from the environment and runs the game.
#include <cstdio>

#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "display/TextRenderer.h"
#include "platform/Files.h"
#include "platform/PlatformFactory.h"
#include "platform/RunEnd.h"

using namespace ehoardy;

int main(int /*argc*/, char** /*argv*/) {
    auto choice = platform::makePlatform(platform::Environment::fromProcess());
    if (!choice.error.empty()) {
        std::fprintf(stderr, "ehoardy: %s\n", choice.error.c_str());
        return 2;
    }
    platform::Platform& p = *choice.platform;
    int code = 0;
    try {
        platform::Files files(p);
        display::Surface surface(p.framebuffer(), p.trace());
        display::TextCell cell(surface, p.trace());
        display::setUpScreen(p, surface);
        auto dice = display::loadDieImages(files);
        display::loadScreenPlanes(files, surface);
        for (int face = 1; face <= 6; ++face)
            surface.putImage(308 + 100 * ((face - 1) % 3), 220 - 60 * ((face - 1) / 3),
                             dice.normal(face));
        cell.draw(3, 40, 15, 1, "Press a key");
        while (p.readKey().empty() && !p.leaveRequested())
            p.untimedWait();
    } catch (const platform::RunEnd& end) {
        code = end.exitCode;
    } catch (const platform::HarnessStop& stop) {
        std::fprintf(stderr, "%s\n", stop.reason.c_str());
        code = 3;
    } catch (const platform::StepFailure& failure) {
        std::fprintf(stderr, "ehoardy: error %d: %s\n", failure.errorNumber,
                     failure.detail.c_str());
    }
    p.trace().exit(code);
    p.shutdown();
    return code;
}
