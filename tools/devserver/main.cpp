/// moru_devserver: the command line and the clock around DevServer.
#include "devserver/dev_server.h"
#include "tool/logger.h"
#include "tool/resources.h"
#include "tool/settings.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <thread>

namespace {

using namespace moru;

// Written by the signal handler and read by the loop in serve; this type is one that a handler may
// write.
volatile std::sig_atomic_t isStopping = 0;

// Binds each option to a field that CLI11 writes during the parse, so options must outlive it. The
// checks turn bad values away before a server is made.
void describe(CLI::App& app, devserver::Options& options)
{
    // Applies to options added after it: the help shows each field's current value as its default,
    // and a repeated option takes the last one, so --port 1 --port 2 gives 2.
    app.option_defaults()->always_capture_default()->take_last();
    app.add_option("--port", options.port, "Port on 127.0.0.1; 0 takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--keys", options.keyFolder, "Folder of {server,client}.{key,pub}; missing pairs are generated");
    app.add_option("--seed", options.seed, "Seed of every match and of the server's draws")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--round-seconds", options.roundSeconds, "Length of a duel round")->check(CLI::Range(1, 3600));
    app.add_option("--start-sp", options.startSp, "SP at the start of a match")->check(CLI::Range(0, 1'000'000));
    app.add_option("--start-hp", options.startHp, "Lives at the start of a match")->check(CLI::Range(1, 1000));
    app.add_option("--partner-delay", options.partnerDelaySeconds, "Seconds until the practice partner joins")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--speed", options.speed, "Send key frames this many times as fast")->check(CLI::Range(1, 1000));
    // The upper limit is one week, 604800 seconds.
    app.add_option("--day-seconds", options.daySeconds, "Length of a day of missions and offers")
        ->check(CLI::Range(1, 7 * 24 * 60 * 60));
    app.add_flag("--no-notices", options.noNotices, "Push no advert and no update notes at login");
    app.add_option("--match-folder", options.matchFolder, "Write each finished match there, for moru_replay");
    app.add_option("--lag", options.laggingAccount, "Send this account's key frames late and in bursts");
    app.add_option("--burst-ms", options.burstMilliseconds, "Time between two bursts")->check(CLI::Range(1, 10'000));
}

void serve(const devserver::Options& options)
{
    devserver::DevServer server(options);
    // Whoever started the server waits for this line and reads the port from it.
    std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;

    // Server time counts from here on the steady clock, so changes to the system's clock cannot
    // make it jump.
    const auto start = std::chrono::steady_clock::now();
    while (isStopping == 0) {
        server.poll(std::chrono::duration_cast<devserver::Time>(std::chrono::steady_clock::now() - start));
        // Keeps the loop from using a whole core. Time is measured anew each turn, so an overlong
        // sleep does not add up.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The default folder is set before describe, which captures it for the help text.
    devserver::Options options{.keyFolder = resources::packagedRoot().parent_path() / "keys"};
    bool isVerbose = false;
    CLI::App app("Moru's development server: in memory, on loopback only, without passwords.");
    describe(app, options);
    app.add_flag("--verbose", isVerbose, "Log every request");
    // Returns from main by itself after a help request or a bad argument.
    CLI11_PARSE(app, argc, argv);

    settings().LOG_LEVEL = isVerbose ? gLogger::DEBUG : gLogger::INFO;
    // The handler only sets the flag. serve then leaves its loop and destroys the server in the
    // normal way.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isStopping = 1; });
    try {
        serve(options);
    } catch (const std::exception& error) {
        std::cerr << "moru_devserver: " << error.what() << '\n';
        return 1;
    }
}
