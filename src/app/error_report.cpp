#include "app/error_report.h"

#include "tool/logger.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>

namespace moru {
namespace {

constexpr int deepestTrace = 64;

/// The function's name as it was written, or the symbol when it is no C++ name.
std::string readable(const char* symbol)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                           &std::free);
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
    const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_saddr);
    return fmt::format("{}+{:#x} in {}", readable(info.dli_sname), offset, file);
}

std::string currentErrorMessage()
{
    const std::exception_ptr error = std::current_exception();
    if (!error)
        return "terminate ran with no error in flight";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an error that is no exception";
    }
}

[[noreturn]] void reportAndEnd()
{
    reportError(currentErrorMessage(), stackTrace(1));
    std::_Exit(1);
}

} // namespace

std::string stackTrace(int skip)
{
    std::array<void*, deepestTrace> frames{};
    const int depth = backtrace(frames.data(), deepestTrace);
    std::string trace = "stack traceback:";
    for (int frame = skip + 1; frame < depth; ++frame)
        trace += "\n\t" + frameOf(frames[frame]);
    return trace;
}

void reportError(std::string_view message, std::string_view trace)
{
    const std::string rule(40, '-');
    gLogger::debug(rule);
    // The newline leaves an empty line below the message, so that it stands apart from the trace.
    gLogger::error("unhandled error:", fmt::format("{}\n", message));
    if (!trace.empty())
        gLogger::debug(trace);
    gLogger::debug(rule);
}

void reportUncaughtErrors()
{
    std::set_terminate(reportAndEnd);
}

} // namespace moru
