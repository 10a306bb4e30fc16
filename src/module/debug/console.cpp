#include "module/debug/console.h"

#include "module/debug/simul_rpc.h"
#include "module/network/server_stubs.h"
#include "tool/logger.h"

namespace moru::console {

Outcome run(std::string line)
{
    if (std::erase(line, '$') > 0) {
        server().send(pto::rpc_server_execute{line});
        return Outcome::ClearText;
    }
    const auto blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (command == "/rpc")
        simul_rpc::doRPC(argument);
    else if (command == "/eval")
        eval(argument);
    return command == "/popDown" ? Outcome::Close : Outcome::KeepText;
}

void eval(std::string_view /*text*/)
{
    gLogger::info("eval: this client has no evaluator");
}

} // namespace moru::console
