/// What the client writes when a call into its code fails, so that a developer can find the call from the log alone.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace moru {

/// The calling thread's stack, innermost call first, one frame a line; the first `skip` frames are left out.
std::string stackTrace(int skip = 0);

/// The stack of the call that threw the error, as it was when it threw, however far the error has come since. An error
/// that never went through a throw, such as one made as an exception pointer and rethrown, gets the stack of this call.
std::string stackTraceOf(const std::exception& error);

/// Writes the message and, when there is one, the stack trace a line of the log a frame, between two rules.
void reportError(std::string_view message, std::string_view trace = {});

/// Writes the error's message with the stack of the call that threw it.
void reportError(const std::exception& error);

/// From now on an error that nothing catches is reported with the stack of the call that raised it, and ends the
/// process with status 1.
void reportUncaughtErrors();

} // namespace moru
