/// What the client writes when a call into its code fails, so that a developer can find the call from the log alone.
#pragma once

#include <string>
#include <string_view>

namespace moru {

/// The calling thread's stack, innermost call first, one frame a line; the first `skip` frames are left out.
std::string stackTrace(int skip = 0);

/// Writes the message and, when there is one, the stack trace between two rules, with an empty line between them.
void reportError(std::string_view message, std::string_view trace = {});

/// From now on an error that nothing catches is reported with the stack of the call that raised it, and ends the
/// process with status 1. Only an error that nothing catches still has that stack when it is reported.
void reportUncaughtErrors();

} // namespace moru
