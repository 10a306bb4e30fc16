#include "module/network/httpdns.h"

#include "module/network/untrusted_json.h"
#include "tool/settings.h"

namespace moru::httpdns {
namespace {

/// An answer names a domain's few addresses in a few hundred bytes; this is room for far more, and is read within a
/// frame.
constexpr std::uint64_t MAX_ANSWER_BYTES = std::uint64_t{64} << 10U;

std::string readAddress(const host::HttpResponse& response)
{
    if (!response.ok())
        return {};
    const nlohmann::json body = pto::parseJson(response.body);
    const nlohmann::json& answers = pto::jsonMember(body, "Answer");
    if (!answers.is_array() || answers.empty())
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
        {.url = settings().DNS_RESOLVER_URL + "/resolve?name=" + domain,
         .timeout = std::chrono::seconds(30),
         .maxBytes = MAX_ANSWER_BYTES},
        [callback = std::move(callback)](const host::HttpResponse& response) { callback(readAddress(response)); });
}

} // namespace moru::httpdns
