/// The stacks of the errors thrown and still alive, each taken as its error was thrown: a catch unwinds the stack
/// before anything can look at it. A program that links this file keeps them for every throw, on every thread.
#pragma once

#include <span>

namespace moru {

/// The most frames that a stack trace holds.
inline constexpr int deepestTrace = 64;

/// The stack of the throw of this error object, innermost call first, from the frame that threw; empty when the object
/// was never thrown, or was thrown while too many others were alive to keep one more. It lasts as long as the error,
/// whichever thread rethrows it. An error is known by its most derived object.
std::span<void* const> thrownStack(const void* error);

} // namespace moru
