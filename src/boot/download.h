/// One download of one address into one file, continued where an earlier one stopped.
#pragma once

#include "boot/update_http.h"

namespace moru {

/// The callbacks run as guarded steps. Destroying it ends the download and keeps what has arrived.
class Download {
public:
    /// The bytes of this response so far, and where they start: at 0 if the server ignored the range.
    using ProgressCB = std::function<void(std::int64_t received, std::int64_t startPos, bool isLast)>;

    /// A `startPos` of -1 means that nothing is left to fetch.
    Download(UpdateContext& context, std::string url, host::FilePlace filename, Continuation completeCB,
             ProgressCB progressCB, RequestFailed errorCB, std::int64_t startPos, std::int64_t totalSize);

    void setCompleteCB(Continuation completeCB) { _completeCB = std::move(completeCB); }
    void setProgressCB(ProgressCB progressCB) { _progressCB = std::move(progressCB); }
    void setErrorCB(RequestFailed errorCB) { _errorCB = std::move(errorCB); }
    void setUrl(std::string url) { _url = std::move(url); }
    void setFilename(host::FilePlace filename) { _filename = std::move(filename); }

    void start();

private:
    void reportProgress(bool isLast);
    void finish(const host::HttpResponse& response);

    UpdateContext& _context;
    std::string _url;
    host::FilePlace _filename;
    Continuation _completeCB;
    ProgressCB _progressCB;
    RequestFailed _errorCB;
    std::int64_t _startPos;
    std::int64_t _totalSize;
    std::int64_t _received = 0;
    Subscription _request;
    host::Timer _completion;
};

} // namespace moru
