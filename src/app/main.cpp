#include "app/config.h"
#include "app/game.h"
#include "host/director/window.h"
#include "tool/settings.h"

#include <iostream>

int main(int argc, char** argv)
try {
    using namespace moru;

    const config::CommandLine commandLine = config::parseCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;

    host::startVideo();
    const host::Size frame{settings().FRAME_WIDTH, settings().FRAME_HEIGHT};
    Game game({.dataDir = commandLine.dataDir, .frame = frame.isEmpty() ? config::designResolution : frame});
    host::Window window(host::director(), {.size = frame});
    game.startup();
    window.run([&game](double dt) { game.step(dt); });
    return 0;
} catch (const std::exception& error) {
    std::cerr << "moru: " << error.what() << '\n';
    return 1;
}
