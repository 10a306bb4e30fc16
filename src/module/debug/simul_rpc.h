/// Remote calls typed as text, for the developer console.
#pragma once

#include <string>

namespace moru::simul_rpc {

/// Takes "name(arguments)", the arguments in JSON. A request is sent; a server's message goes to its handler as if it
/// had arrived. Every blank is dropped, and round brackets count as square ones, in quoted texts too.
void doRPC(std::string text);

} // namespace moru::simul_rpc
