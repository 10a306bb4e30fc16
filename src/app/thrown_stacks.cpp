// Without <cxxabi.h>: its declaration of the runtime's throw differs in type from the one that the compiler makes up
// for each throw expression, and the hook below has to match the compiler's.
#include "app/thrown_stacks.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace moru {
namespace {

struct Throw {
    const void* error = nullptr;
    int depth = 0;
    std::array<void*, deepestTrace> frames{};
};

/// A few, not one: a destructor or a handler may throw and catch an error of its own while another one unwinds.
thread_local std::array<Throw, 4> recentThrows{};
thread_local std::size_t throwCount = 0;

void remember(void* error)
{
    Throw& slot = recentThrows[throwCount++ % recentThrows.size()];
    slot.error = error;
    slot.depth = backtrace(slot.frames.data(), deepestTrace);
}

} // namespace

std::span<void* const> thrownStack(const void* error)
{
    for (std::size_t back = 1; back <= std::min(throwCount, recentThrows.size()); ++back) {
        const Throw& recent = recentThrows[(throwCount - back) % recentThrows.size()];
        // The first frame is the hook's own.
        if (recent.error == error)
            return std::span(recent.frames).first(recent.depth).subspan(std::min(1, recent.depth));
    }
    return {};
}

} // namespace moru

/// Every throw of the program passes here on its way to the C++ runtime's own, which finds the catch and unwinds.
/// Only addresses are kept, so that an error that is caught and dealt with costs no names.
extern "C" [[noreturn]] void __cxa_throw(void* error, void* type, void (*destroy)(void*))
{
    using RuntimeThrow = void (*)(void*, void*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<RuntimeThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
    if (!runtimeThrow)
        std::abort();
    moru::remember(error);
    runtimeThrow(error, type, destroy);
    std::abort();
}
