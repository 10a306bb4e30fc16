/*
 * Builds the flow's requests and sorts each response into success or a RequestError. get and
 * getConfigData go through fetch, which works on the body in memory, while download has the body
 * written to a partial file and moves it into place after the checks. Both paths meet in send,
 * which keeps the one pending subscription and runs the response step under guard, so an exception
 * thrown while a response is handled ends in the general alert.
 */
#include "boot/update_http.h"

#include "host/storage/md5.h"
#include "tool/json_view.h"
#include "tool/logger.h"

namespace moru {
namespace {

/// Less than this a second, over the time-out, is a crawl.
constexpr std::uint32_t MIN_DOWNLOAD_PACE = 1024;

} // namespace

host::HttpRequest updateRequest(const UpdateContext& context, std::string url, Transfer kind)
{
    host::HttpRequest request{
        .url = std::move(url), .headers = {"Connection: Keep-Alive"}, .timeout = context.shell.timeout};
    // With the default time-out, a small request is cut off after 30 seconds in all, while a
    // download gets no total limit, only a minimum pace.
    if (kind == Transfer::Small)
        request.totalTimeout = context.shell.timeout;
    else
        request.minBytesPerSecond = MIN_DOWNLOAD_PACE;
    return request;
}

void reportFailure(const host::HttpResponse& response, const RequestFailed& onError)
{
    // A response that completed can only be here for its status, such as 404, so the status is
    // passed on as the code.
    if (response.completed())
        return onError(RequestError::HTTP_CODE_ERROR, response.status);
    gLogger::error(response.errorText);
    const bool isNetwork = response.failure == host::HttpFailure::Network;
    onError(isNetwork ? RequestError::HTTP_REQ_ERROR : RequestError::CONTENT_ERROR, response.errorCode);
}

void UpdateHttp::get(const std::string& url, std::function<void(const std::string&)> onBody, RequestFailed onError)
{
    fetch(updateRequest(_context, url), std::move(onBody), std::move(onError));
}

void UpdateHttp::getConfigData(const std::string& url, std::function<void(const JsonView&)> ok, RequestFailed err)
{
    auto request = updateRequest(_context, url);
    request.maxBytes = MAX_CONFIG_BYTES;
    fetch(
        std::move(request), [url, ok](const std::string& body) { ok(JsonDocument(url, body).root()); }, std::move(err));
}

void UpdateHttp::fetch(host::HttpRequest request, std::function<void(const std::string&)> onBody, RequestFailed onError)
{
    // The default alert copies the address here, before send takes the request away by move.
    if (!onError)
        onError = alertOn(request.url);
    send(std::move(request), [onBody = std::move(onBody), onError](const host::HttpResponse& response) {
        if (response.ok())
            onBody(response.body);
        else
            reportFailure(response, onError);
    });
}

void UpdateHttp::download(const std::string& url, const host::FilePlace& target, std::optional<std::string> md5,
                          const Continuation& onSaved, RequestFailed onError, Transfer kind)
{
    if (!onError)
        onError = alertOn(url);
    // Written, checked and renamed in the folder that was reached, whatever becomes of its path meanwhile.
    const auto partial = target.partial();
    // Clears what an interrupted download may have left under the partial name.
    partial.removeUnlessFolder();
    auto request = updateRequest(_context, url, kind);
    request.saveTo = partial;
    request.maxBytes = MAX_FILE_BYTES;

    send(std::move(request), [=, this, md5 = std::move(md5)](const host::HttpResponse& response) {
        // The file is hashed only after a good response, and without an expected MD5 the check is
        // skipped.
        if (response.ok() && (!md5 || host::md5file(partial) == md5)) {
            // A failed rename does not reach onError: the partial file is removed, and the
            // rethrown error goes to the guard in send.
            try {
                partial.renameTo(target);
            } catch (const host::StorageError&) {
                partial.removeUnlessFolder();
                throw;
            }
            if (_context.isOn(host::DevicePlatform::Ios))
                _context.platform.device().addSkipBackupAttributeToItemAtPath(target.path());
            return onSaved();
        }
        partial.removeUnlessFolder();
        if (!response.ok())
            return reportFailure(response, onError);
        gLogger::error("md5 error", url);
        onError(RequestError::CONTENT_ERROR, 0);
    });
}

RequestFailed UpdateHttp::errorAlertOn(std::string url) const
{
    return [&context = _context, url = std::move(url)](RequestError kind, int code) {
        context.errorAlert(kind, code, url);
    };
}

RequestFailed UpdateHttp::alertOn(std::string url) const
{
    return [alert = errorAlertOn(std::move(url))](RequestError kind, int code) {
        // A missing response is passed off as a bad status because only that alert text takes the
        // file name: HTTP_REQ_ERROR with code 7 shows NE_02 with 7 and the name.
        alert(kind == RequestError::HTTP_REQ_ERROR ? RequestError::HTTP_CODE_ERROR : kind, code);
    };
}

void UpdateHttp::send(host::HttpRequest request, host::HttpClient::Callback step)
{
    _pending = _context.platform.http().send(std::move(request), [&context = _context, step](const auto& response) {
        context.guard([&] { step(response); });
    });
}

} // namespace moru
