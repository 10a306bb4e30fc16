#include "module/debug/console.h"

#include "module/debug/simul_rpc.h"
#include "module/network/server_stubs.h"
#include "tool/logger.h"

#include <optional>

namespace moru::console {
namespace {

struct Command {
    std::string_view name;
    /// Everything after the blank that ends the name; none without such a blank.
    std::optional<std::string_view> argument;
};

Command parse(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const std::size_t blank = simul_rpc::blankAt(text, at))
            return {text.substr(0, at), text.substr(at + blank)};
    }
    return {text, std::nullopt};
}

bool isBlank(std::string_view text)
{
    return simul_rpc::withoutBlanks(text).empty();
}

void runCommand(const Command& command, const Operations& operations)
{
    const std::string name(command.name);
    if (name == "rpc" || name == "eval") {
        if (!command.argument)
            gLogger::warn(T("console: /%s needs an argument", name));
        else if (name == "rpc")
            simul_rpc::doRPC(std::string(*command.argument));
        else
            eval(*command.argument);
        return;
    }
    const auto operation = operations.find(name);
    if (operation == operations.end())
        return gLogger::warn(T("console: there is no operation /%s", name));
    if (command.argument && !isBlank(*command.argument))
        return gLogger::warn(T("console: /%s takes no argument", name));
    operation->second();
}

} // namespace

Outcome run(std::string line, const Operations& operations)
{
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
