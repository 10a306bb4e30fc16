/// One HTTP request on its way: its curl handle and the place where its body goes.
#pragma once

#include "host/net/http_client.h"
#include "host/storage/files.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace moru::host {

class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, CURLM* multi);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool owns(const CURL* handle) const { return handle == _handle.get(); }
    std::uint64_t received() const { return _received; }
    void reportProgress();

    HttpResponse finish(CURLcode result);

private:
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self);

    template <typename Value>
    void set(CURLoption option, Value value);
    int status() const;
    bool savesBody() const;
    bool take(std::string_view piece);
    bool openFile();
    bool refuseAsTooLarge();
    bool refuse(HttpFailure failure, std::string reason);

    HttpRequest _request;
    CURLM* _multi;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), &curl_easy_cleanup};
    HttpResponse _response;
    std::optional<FileWriter> _file;
    std::uint64_t _startPos = 0;
    std::uint64_t _received = 0;
    std::uint64_t _reported = 0;
};

} // namespace moru::host
