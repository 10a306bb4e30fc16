#include "app/config.h"
#include "app/error_report.h"
#include "app/game.h"
#include "host/director/window.h"
#include "tool/settings.h"

#include <iostream>

namespace {

int fail(const std::exception& error)
{
    std::cerr << "moru: " << error.what() << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace moru;

    // What is wrong with the command line or the machine is said in one line.
    config::CommandLine commandLine;
    try {
        commandLine = config::parseCommandLine(argc, argv);
        if (commandLine.exitCode)
            return *commandLine.exitCode;
        host::startVideo();
    } catch (const std::exception& error) {
        return fail(error);
    }

    // An error while the game starts is reported with the stack of the call that raised it, which a catch here
    // would have unwound.
    reportUncaughtErrors();
    const host::Size frame{settings().FRAME_WIDTH, settings().FRAME_HEIGHT};
    Game game({.dataDir = commandLine.dataDir, .frame = frame.isEmpty() ? config::designResolution : frame});
    host::Window window(host::director(), {.size = frame});
    game.startup();

    // Once running, the game and the files it writes are closed in order whatever happens.
    try {
        window.run([&game](double dt) { game.step(dt); });
    } catch (const std::exception& error) {
        return fail(error);
    }
    return 0;
}
