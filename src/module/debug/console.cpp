/*
 * Sends a typed line to the game server or runs it as a local operation, and tells the pop-up
 * whether to clear its text. run() looks for "$" first; then parse() splits a slash line into name
 * and argument, and runCommand() looks the name up and checks that the argument fits the kind of
 * operation. An unknown name or an argument that does not fit is logged, and nothing runs.
 */
#include "module/debug/console.h"

#include "module/debug/console_text.h"
#include "module/debug/simul_rpc.h"
#include "module/network/server_stubs.h"
#include "tool/logger.h"

#include <optional>

namespace moru::console {
namespace {

// Both parts are views into the typed line, which must outlive them.
struct Command {
    std::string_view name;
    /// Everything after the blank that ends the name; none without such a blank.
    std::optional<std::string_view> argument;
};

Command parse(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        // "rpc " yields an empty argument and "rpc" none; runCommand() refuses only the second.
        if (const std::size_t blank = blankAt(text, at))
            return {text.substr(0, at), text.substr(at + blank)};
    }
    return {text, std::nullopt};
}

bool isBlank(std::string_view text)
{
    return withoutBlanks(text).empty();
}

/// The console's own operations, which no screen replaces.
const Operations& ownOperations()
{
    static const Operations own{
        {"rpc", [](std::string_view text) { simul_rpc::doRPC(std::string(text)); }},
        {"eval", [](std::string_view text) { eval(text); }},
    };
    return own;
}

const Operation* operationNamed(std::string_view name, const Operations& operations)
{
    for (const Operations* table : {&ownOperations(), &operations}) {
        if (const auto found = table->find(name); found != table->end())
            return &found->second;
    }
    return nullptr;
}

void runCommand(const Command& command, const Operations& operations)
{
    const std::string name(command.name);
    const Operation* operation = operationNamed(name, operations);
    if (!operation)
        return gLogger::warn(T("console: there is no operation /%s", name));
    if (const auto* withArgument = std::get_if<std::function<void(std::string_view)>>(operation)) {
        if (!command.argument)
            return gLogger::warn(T("console: /%s needs an argument", name));
        return (*withArgument)(*command.argument);
    }
    // Blanks after the name are forgiven, so "/name " still runs.
    if (command.argument && !isBlank(*command.argument))
        return gLogger::warn(T("console: /%s takes no argument", name));
    const auto& withoutArgument = std::get<std::function<void()>>(*operation);
    withoutArgument();
}

} // namespace

Outcome run(std::string line, const Operations& operations)
{
    // Takes out "$" wherever it stands, so "$a$b" is sent as "ab", and even a slash line with one
    // goes to the server.
    if (std::erase(line, '$') > 0) {
        server().send(pto::rpc_server_execute{line});
        return Outcome::ClearText;
    }
    if (line.size() > 1 && line.front() == '/')
        runCommand(parse(std::string_view(line).substr(1)), operations);
    return Outcome::KeepText;
}

void eval(std::string_view /*text*/)
{
    gLogger::info("eval: this client has no evaluator");
}

} // namespace moru::console
