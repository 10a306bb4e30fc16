/*
 * Turns stacks into text and logs them with the error's message, both for errors that a catch
 * hands in and for those that reach terminate. The addresses come from the record made at the
 * throw if there is one, else from a backtrace of the current call. Names are looked up as the
 * report is written, not at the throw.
 */
#include "app/error_report.h"

#include "app/thrown_stacks.h"
#include "tool/logger.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <span>

namespace moru {
namespace {

/// The function's name as it was written, or the symbol when it is no C++ name.
std::string readable(const char* symbol)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                           &std::free);
    // The string is made before the buffer is freed. An unmangled symbol gives a status other than
    // 0 and is returned as it is.
    return status == 0 ? name.get() : symbol;
}

std::string frameOf(void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0)
        return fmt::format("{}", address);
    const char* file = info.dli_fname ? info.dli_fname : "?";
    if (!info.dli_sname)
        return fmt::format("{} in {}", address, file);
    // An address of 0x1234 in a function that starts at 0x1200 is shown as +0x34.
    const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_saddr);
    return fmt::format("{}+{:#x} in {}", readable(info.dli_sname), offset, file);
}

std::string traceOf(std::span<void* const> frames)
{
    std::string trace = "stack traceback:";
    for (void* frame : frames)
        trace += '\n' + frameOf(frame);
    return trace;
}

[[noreturn]] void reportAndEnd()
{
    const std::exception_ptr error = std::current_exception();
    try {
        // Rethrowing is how the handler gets at the error's type and message.
        if (error)
            std::rethrow_exception(error);
        reportError("terminate ran with no error in flight", stackTrace(1));
    } catch (const std::exception& exception) {
        reportError(exception);
    } catch (...) {
        reportError("an error that is no exception", stackTrace(1));
    }
    std::_Exit(1);
}

} // namespace

std::string stackTrace(int skip)
{
    std::array<void*, deepestTrace> frames{};
    const int depth = backtrace(frames.data(), deepestTrace);
    // The extra frame is this function's own. With 10 frames and a skip of 1, 8 are left; a skip
    // beyond the depth gives none.
    return traceOf(std::span(frames).first(depth).subspan(std::min(skip + 1, depth)));
}

std::string stackTraceOf(const std::exception& error)
{
    // The thrown object is the most derived one, whichever base the catch names.
    const std::span<void* const> thrown = thrownStack(dynamic_cast<const void*>(&error));
    return thrown.empty() ? stackTrace(1) : traceOf(thrown);
}

void reportError(std::string_view message, std::string_view trace)
{
    const std::string rule(40, '-');
    gLogger::debug(rule);
    gLogger::error("unhandled error:", message);
    // The logger keeps a call on one line, so the trace takes a call a line.
    for (std::string_view rest = trace; !rest.empty();) {
        // The last line has no line break, so both bounds stop at the end of the text. "a\nb"
        // removes 2 characters, then 1.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        gLogger::debug(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    gLogger::debug(rule);
}

void reportError(const std::exception& error)
{
    reportError(error.what(), stackTraceOf(error));
}

void reportUncaughtErrors()
{
    std::set_terminate(reportAndEnd);
}

} // namespace moru
