#include "module/network/httpdns.h"

#include "module/network/untrusted_json.h"
#include "tool/settings.h"

namespace moru::httpdns {
namespace {

std::string readAddress(const host::HttpResponse& response)
{
    const nlohmann::json body = pto::parseJson(response.body);
    const nlohmann::json& answers = pto::jsonMember(body, "Answer");
    if (!response.ok() || !answers.is_array() || answers.empty())
        return {};
    // Aliases come first, and the address that they lead to last.
    const nlohmann::json& data = pto::jsonMember(answers.back(), "data");
    return data.is_string() ? data.get<std::string>() : std::string();
}

} // namespace

Subscription getIP(host::HttpClient& http, const std::string& domain,
                   std::function<void(const std::string& address)> callback)
{
    return http.send(
        {.url = settings().DNS_RESOLVER_URL + "/resolve?name=" + domain, .timeout = std::chrono::seconds(30)},
        [callback = std::move(callback)](const host::HttpResponse& response) { callback(readAddress(response)); });
}

} // namespace moru::httpdns
