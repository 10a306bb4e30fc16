// Without <cxxabi.h>: its declaration of the runtime's throw differs in type from the one that the compiler makes up
// for each throw expression, and the hook below has to match the compiler's.
#include "app/thrown_stacks.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

namespace moru {
namespace {

using Destroy = void (*)(void*);

struct Throw {
    const void* error = nullptr;
    /// The error's own destructor, which `forget` calls in the runtime's stead; none for a type without one.
    Destroy destroy = nullptr;
    int depth = 0;
    std::array<void*, deepestTrace> frames{};
};

// One table for all threads, because an exception pointer can carry an error to another thread, which may be the one
// that frees it. Fixed, because the error being thrown may be that of a failed allocation. Errors alive at once are
// the ones in flight and the few that exception pointers keep, far fewer than this.
constinit std::mutex throwsMutex;
constinit std::array<Throw, 32> liveThrows{};

/// What the runtime calls in place of the error's destructor: an error's address is its own only while it lives, and
/// one made at that address later, without a throw, must not be given this error's stack.
void forget(void* error) noexcept
{
    Destroy destroy = nullptr;
    {
        const std::scoped_lock lock(throwsMutex);
        // Always there: the runtime is given this function only for an error with a record.
        const auto record = std::ranges::find(liveThrows, error, &Throw::error);
        destroy = record->destroy;
        *record = {};
    }
    // Outside the lock: a destructor may throw and catch errors of its own.
    if (destroy)
        destroy(error);
}

/// Keeps the stack and gives the destructor for the runtime to call when the error is freed.
Destroy remember(void* error, Destroy destroy, std::span<void* const> frames)
{
    const std::scoped_lock lock(throwsMutex);
    const auto free = std::ranges::find(liveThrows, nullptr, &Throw::error);
    // Without a stack, a report shows that of its own call; that is better than a stack that is some other error's.
    if (free == liveThrows.end())
        return destroy;
    free->error = error;
    free->destroy = destroy;
    free->depth = static_cast<int>(frames.size());
    std::ranges::copy(frames, free->frames.begin());
    return forget;
}

} // namespace

std::span<void* const> thrownStack(const void* error)
{
    // Null marks a free record.
    if (!error)
        return {};
    const std::scoped_lock lock(throwsMutex);
    const auto record = std::ranges::find(liveThrows, error, &Throw::error);
    if (record == liveThrows.end())
        return {};
    // Read after the lock is gone: a record stays as it is while its error lives, and whoever asks holds the error.
    return std::span(record->frames).first(record->depth);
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
    std::array<void*, moru::deepestTrace> frames{};
    const int depth = backtrace(frames.data(), moru::deepestTrace);
    // The first frame is the hook's own.
    runtimeThrow(error, type,
                 moru::remember(error, destroy, std::span(frames).first(depth).subspan(std::min(1, depth))));
    std::abort();
}
