/*
 * Sends one ranged request that saves to a file, and turns what comes back into progress,
 * completion or failure. Each progress event stores the two positions that reportProgress() passes
 * on, and finish() sorts the response by its status. The callbacks run inside the context's guard,
 * so what they throw ends up there.
 */
#include "boot/download.h"

#include "tool/logger.h"

namespace moru {
namespace {

constexpr int PARTIAL_CONTENT = 206;
constexpr int RANGE_NOT_SATISFIABLE = 416;
/// Lets the screen show the full bar.
constexpr double COMPLETION_DELAY = 0.1;

} // namespace

Download::Download(UpdateContext& context, std::string url, host::FilePlace filename, Continuation completeCB,
                   ProgressCB progressCB, RequestFailed errorCB, std::int64_t startPos, std::int64_t totalSize)
    : _context(context), _url(std::move(url)), _filename(std::move(filename)), _completeCB(std::move(completeCB)),
      _progressCB(std::move(progressCB)), _errorCB(std::move(errorCB)), _startPos(startPos), _totalSize(totalSize)
{}

void Download::start()
{
    gLogger::info("Downloading: " + _url);
    // With a total of 500, a start of 500 or of -1 completes at once, with no request and no
    // progress report.
    if (_startPos < 0 || _startPos >= _totalSize)
        return _context.guard(_completeCB);

    auto request = updateRequest(_context, _url, Transfer::Download);
    request.saveTo = _filename;
    request.rangeStart = _startPos;
    request.maxBytes = _totalSize;
    request.onProgress = [this](std::uint64_t received, std::uint64_t startPos) {
        _received = static_cast<std::int64_t>(received);
        _startPos = static_cast<std::int64_t>(startPos);
        _context.guard([this] { reportProgress(false); });
    };
    _request = _context.platform.http().send(
        std::move(request), [this](const host::HttpResponse& response) { _context.guard([&] { finish(response); }); });
}

void Download::reportProgress(bool isLast)
{
    try {
        _progressCB(_received, _startPos, isLast);
    } catch (...) {
        // The alert that follows is the end of the flow.
        _request.reset();
        // Rethrown for the guard around both callers; the request is dropped first, so that no
        // further bytes call the failed callback again.
        throw;
    }
}

void Download::finish(const host::HttpResponse& response)
{
    // The range starts at or past the end of what the server has, so the file is taken to be
    // complete. Its content is not checked here.
    if (response.status == RANGE_NOT_SATISFIABLE)
        return _completeCB();
    if (!response.ok() && response.status != PARTIAL_CONTENT)
        return reportFailure(response, _errorCB);
    reportProgress(true);
    _completion = _context.scheduler.after(COMPLETION_DELAY, [this] { _context.guard(_completeCB); });
}

} // namespace moru
