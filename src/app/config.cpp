/*
 * Works out the design size that a frame shows, and turns the program's arguments into a data
 * folder and changed settings.
 */
#include "app/config.h"

#include "host/director/director.h"
#include "host/platform.h"
#include "tool/json_view.h"
#include "tool/settings.h"

#include <CLI/CLI.hpp>

namespace moru::config {

host::Size visibleSizeFor(host::Size frame)
{
    // A 1000 by 2000 frame is at most 0.5 and keeps the design width; a 2000 by 1000 one is 2 and
    // keeps the design height.
    constexpr double widestFixedWidth = 1.34;
    const bool fixesWidth = frame.width / frame.height <= widestFixedWidth;
    return host::fitDesign(designResolution, frame,
                           fixesWidth ? host::ResolutionPolicy::FixedWidth : host::ResolutionPolicy::FixedHeight);
}

CommandLine parseCommandLine(int argc, const char* const* argv)
{
    std::vector<std::string> settingsFiles;
    std::string dataDir = host::defaultWritablePath();

    CLI::App app("Moru, a tower-defence game for two.");
    app.add_option("--settings", settingsFiles,
                   "JSON file of build flags, addresses, key files and host values; a later one overrides")
        ->type_name("FILE");
    app.add_option("--data-dir", dataDir, "Folder for stored choices and updates")
        ->type_name("DIR")
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error and gives the status to end with; no settings file has been
        // read yet.
        return {.exitCode = app.exit(error)};
    }

    // Read in the order given, which lets a later file override. When one throws, those before it
    // have already been applied.
    for (const std::string& file : settingsFiles)
        settings().read(JsonDocument::fromFile(file).root());
    return {.dataDir = dataDir};
}

} // namespace moru::config
