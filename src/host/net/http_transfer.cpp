#include "host/net/http_transfer.h"

#include "tool/logger.h"

#include <fmt/core.h>

namespace moru::host {
namespace {

constexpr int OK = 200;
constexpr int PARTIAL_CONTENT = 206;
constexpr long MAX_REDIRECTS = 5;

} // namespace

template <typename Value>
void HttpTransfer::set(CURLoption option, Value value)
{
    curl_easy_setopt(_handle.get(), option, value);
}

HttpTransfer::HttpTransfer(HttpRequest request, CURLM* multi) : _request(std::move(request)), _multi(multi)
{
    if (_request.rangeStart)
        _request.headers.push_back("Range: bytes=" + std::to_string(*_request.rangeStart) + "-");
    for (const auto& header : _request.headers)
        _headers.reset(curl_slist_append(_headers.release(), header.c_str()));

    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_HTTPHEADER, _headers.get());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : "http,https");
    // Said here rather than left to the library's defaults, which a build of it may change.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(_request.timeout.count()));
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(_request.timeout.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(_request.minBytesPerSecond));
    if (_request.totalTimeout)
        set(CURLOPT_TIMEOUT, static_cast<long>(_request.totalTimeout->count()));
    set(CURLOPT_WRITEFUNCTION, &onData);
    set(CURLOPT_WRITEDATA, this);
    if (_request.postBody) {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.postBody->size()));
        set(CURLOPT_POSTFIELDS, _request.postBody->c_str());
    }
    curl_multi_add_handle(_multi, _handle.get());
}

HttpTransfer::~HttpTransfer()
{
    curl_multi_remove_handle(_multi, _handle.get());
}

void HttpTransfer::reportProgress()
{
    if (_request.onProgress && savesBody() && _reported != _received) {
        _reported = _received;
        _request.onProgress(_received, _startPos);
    }
}

HttpResponse HttpTransfer::finish(CURLcode result)
{
    // An empty body makes a file too.
    if (result == CURLE_OK && !take({}))
        result = CURLE_WRITE_ERROR;
    _file.reset();

    if (result == CURLE_OK) {
        _response.status = status();
    } else {
        if (_response.completed())
            refuse(HttpFailure::Network, curl_easy_strerror(result));
        _response.errorCode = static_cast<int>(result);
        _response.body.clear();
    }
    return std::move(_response);
}

std::size_t HttpTransfer::onData(char* data, std::size_t size, std::size_t count, void* self)
{
    return static_cast<HttpTransfer*>(self)->take({data, size * count}) ? size * count : 0;
}

int HttpTransfer::status() const
{
    long code = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

bool HttpTransfer::savesBody() const
{
    return _request.saveTo && (status() == OK || status() == PARTIAL_CONTENT);
}

bool HttpTransfer::take(std::string_view piece)
{
    try {
        if (savesBody() && !_file && !openFile())
            return false;
        if (_startPos + _received + piece.size() > _request.maxBytes)
            return refuseAsTooLarge();
        if (_file)
            _file->write(piece);
        else if (!_request.saveTo)
            _response.body += piece;
        _received += piece.size();
        return true;
    } catch (const StorageError& error) {
        return refuse(HttpFailure::Storage, error.what());
    }
}

bool HttpTransfer::openFile()
{
    if (status() == PARTIAL_CONTENT) {
        _startPos = _request.rangeStart.value_or(0);
        curl_header* range = nullptr;
        if (curl_easy_header(_handle.get(), "Content-Range", 0, CURLH_HEADER, -1, &range) != CURLHE_OK ||
            !std::string_view(range->value).starts_with("bytes " + std::to_string(_startPos) + "-"))
            return refuse(HttpFailure::Network, "the server sent another range than was asked for");
    }
    _file.emplace(*_request.saveTo, _startPos > 0 ? FileWriter::Mode::Append : FileWriter::Mode::Replace);
    return true;
}

bool HttpTransfer::refuseAsTooLarge()
{
    // Logged here: the request ends as one that failed, and whoever sent it need not say why.
    auto reason = fmt::format("the response is larger than the {} bytes allowed", _request.maxBytes);
    gLogger::warn(_request.url, reason);
    return refuse(HttpFailure::TooLarge, std::move(reason));
}

bool HttpTransfer::refuse(HttpFailure failure, std::string reason)
{
    _response.failure = failure;
    _response.errorText = std::move(reason);
    return false;
}

} // namespace moru::host
