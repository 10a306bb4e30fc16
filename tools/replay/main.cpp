// moru_replay: a match file in, its trace out. docs/desync.md tells how to find a desync with it.

#include "replay/trace.h"
#include "tool/logger.h"
#include "tool/settings.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <iostream>
#include <limits>

namespace {

// Only a call for help is answered here, with CLI11's own output and exit code. Other parse errors
// derive from std::exception and reach main, which reports them with status 1.
int replay(int argc, char** argv)
{
    CLI::App options("Replays a match file and writes its states to standard output.", "moru_replay");
    std::string file;
    int every = 250;
    options.add_option("MATCH", file, "The match file")->required();
    options.add_option("--every", every, "Frames between two state lines")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    try {
        options.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return options.exit(help);
    }

    moru::settings().LOG_LEVEL = moru::gLogger::WARN;
    moru::writeTrace(moru::MatchFile::load(file), every, std::cout);
    // Output is buffered, so a full disk may show only at the flush. Without this check, a cut
    // trace would end with status 0.
    if (!std::cout.flush())
        throw std::runtime_error("cannot write the trace");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return replay(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "moru_replay: " << error.what() << '\n';
        return 1;
    }
}
