/// Turns a domain into an address by DNS over HTTPS.
#pragma once

#include "host/net/http_client.h"

namespace moru::httpdns {

/// Calls back once, with the address or with "" on any failure, unless the subscription ends first.
Subscription getIP(host::HttpClient& http, const std::string& domain,
                   std::function<void(const std::string& address)> callback);

} // namespace moru::httpdns
