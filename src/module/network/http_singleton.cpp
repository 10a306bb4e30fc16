/*
 * Builds the parameter text once, then hangs it on the URL of a GET or makes it the body of a
 * POST.
 */
#include "module/network/http_singleton.h"

namespace moru {

std::string HttpSingleton::dataParse(const Parameters& parameters)
{
    std::string text;
    // Runs in key order; a=1 and b=2 give "a=1&&b=2", as only the first entry finds the text
    // empty.
    for (const auto& [key, value] : parameters)
        text.append(text.empty() ? "" : "&&").append(key).append("=").append(value);
    return text;
}

Subscription HttpSingleton::send(Method method, const std::string& url, const Parameters& parameters,
                                 host::HttpClient::Callback callback)
{
    const std::string text = dataParse(parameters);
    if (method == Method::GET)
        return _http.send({.url = text.empty() ? url : url + "?" + text}, std::move(callback));
    if (text.empty())
        return {};
    return _http.send({.url = url, .postBody = text}, std::move(callback));
}

} // namespace moru
