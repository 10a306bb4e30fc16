/// Remote calls typed as text, for the developer console.
#pragma once

#include <string>
#include <string_view>

namespace moru::simul_rpc {

/// Takes "name(arguments)", the arguments in JSON. A request is sent; a server's message goes to its handler as if it
/// had arrived. Every blank is dropped, and round brackets count as square ones, in quoted texts too.
void doRPC(std::string text);

/// The length in bytes of the blank that begins at `at`, 0 when none does. Blanks are ASCII white space and the
/// full-width space that Chinese input methods type.
std::size_t blankAt(std::string_view text, std::size_t at);
std::string withoutBlanks(std::string_view text);

} // namespace moru::simul_rpc
