/// HTTP requests whose parameters are given as a table.
#pragma once

#include "host/net/http_client.h"

#include <map>

namespace moru {

class HttpSingleton {
public:
    enum class Method { GET, POST };
    using Parameters = std::map<std::string, std::string>;

    explicit HttpSingleton(host::HttpClient& http) : _http(http) {}

    /// The one of the running session.
    static HttpSingleton& getInstance();

    /// "key=value" for each entry, joined by "&&" and not escaped, which is the form that the servers read.
    static std::string dataParse(const Parameters& parameters);

    /// Calls back once with the finished request, whatever its status, unless the subscription ends first.
    /// A POST without parameters is not sent and never calls back.
    Subscription send(Method method, const std::string& url, const Parameters& parameters,
                      host::HttpClient::Callback callback);

private:
    host::HttpClient& _http;
};

} // namespace moru
