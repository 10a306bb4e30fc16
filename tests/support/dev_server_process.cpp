/*
 * Starts the server as a child process, learns its port from the first line it prints, and points
 * the process-wide settings at it. The destructor puts the former settings back and, unless kill()
 * came first, asks the child to end and checks its exit status.
 */
#include "support/dev_server_process.h"

#include "tool/json_view.h"
#include "tool/language.h"

#include <gtest/gtest.h>

#include <csignal>

namespace moru::test {
namespace {

std::vector<std::string> commandLine(const std::string& folder, const std::vector<std::string>& options)
{
    std::vector<std::string> words{"--port", "0",  "--keys",          folder, "--match-folder", folder,
                                   "--seed", "67", "--partner-delay", "0.2"};
    words.insert(words.end(), options.begin(), options.end());
    return words;
}

} // namespace

DevServerProcess::DevServerProcess(const std::vector<std::string>& options)
    : _process(programPath("moru_devserver"), commandLine(_folder.path(), options))
{
    const auto greeting = _process.readLine();
    if (!greeting)
        throw std::runtime_error("moru_devserver did not start");
    // Whatever follows the last colon is the port: a line ending in ":15010" gives 15010. Without
    // digits there, std::stoi throws.
    _port = std::stoi(greeting->substr(greeting->rfind(':') + 1));

    const std::string folder = _folder.path();
    _folder.write(settingsFile(), T(R"({"GAME_SERVER_ADDRESS": "127.0.0.1", "GAME_SERVER_PORT": %d,
        "CLIENT_PRIVATE_KEY_FILE": "%s/client.key", "SERVER_PUBLIC_KEY_FILE": "%s/server.pub"})",
                                    _port, folder, folder));
    // Read back from the file, so this process and a client in another one get the same values.
    settings().read(JsonDocument::fromFile(settingsFile()).root());
}

DevServerProcess::~DevServerProcess()
{
    settings() = _settingsBefore;
    if (!_isKilled) {
        EXPECT_EQ(_process.stop(SIGTERM), 0) << "moru_devserver failed";
    }
}

std::filesystem::path DevServerProcess::matchFile(int roomId) const
{
    return _folder.path() / T("match-%d.json", roomId);
}

void DevServerProcess::kill()
{
    // Keeps the destructor from stopping the process again and expecting status 0 from it.
    _isKilled = true;
    _process.stop(SIGKILL);
}

} // namespace moru::test
