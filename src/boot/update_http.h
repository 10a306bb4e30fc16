/// The GET requests of the update flow, one at a time.
#pragma once

#include "boot/update_context.h"

namespace moru {

class JsonView;

using RequestFailed = std::function<void(RequestError kind, int code)>;

/// The most that a server may make the client store as one file, whatever it says of the file's size.
inline constexpr std::uint64_t MAX_FILE_BYTES = std::uint64_t{256} << 20U;
/// The most that a configuration may hold. It is a small object, read as it arrives, and this much is read well within
/// a frame.
inline constexpr std::uint64_t MAX_CONFIG_BYTES = std::uint64_t{256} << 10U;

/// A small request ends within the time-out. A download of a file or an archive may take longer, as long as it
/// keeps moving; one that crawls would hold the boot screen for good.
enum class Transfer { Small, Download };

/// A request with the flow's header and time-out.
host::HttpRequest updateRequest(const UpdateContext& context, std::string url, Transfer kind = Transfer::Small);

/// Tells `onError` why the response is of no use.
void reportFailure(const host::HttpResponse& response, const RequestFailed& onError);

/// A new request takes the place of the one under way. Callbacks run as guarded steps. Without an error callback, a
/// failure ends in the alert of `alertOn`.
class UpdateHttp {
public:
    explicit UpdateHttp(UpdateContext& context) : _context(context) {}

    void get(const std::string& url, std::function<void(const std::string& body)> onBody, RequestFailed onError = {});
    /// A configuration larger than MAX_CONFIG_BYTES is a failure.
    void getConfigData(const std::string& url, std::function<void(const JsonView&)> ok, RequestFailed err = {});

    /// Saves beside the target, and renames into place only what arrived whole and has the MD5, if one is given.
    /// Whatever happens, nothing is left beside the target but a folder that stood there, on which it fails.
    void download(const std::string& url, const host::FilePlace& target, std::optional<std::string> md5,
                  const Continuation& onSaved, RequestFailed onError = {}, Transfer kind = Transfer::Download);

    /// Shows the alert that tells a bad status from a missing response.
    RequestFailed errorAlertOn(std::string url) const;
    /// Shows the alert that names the file either way.
    RequestFailed alertOn(std::string url) const;

private:
    void fetch(host::HttpRequest request, std::function<void(const std::string& body)> onBody, RequestFailed onError);
    void send(host::HttpRequest request, host::HttpClient::Callback step);

    UpdateContext& _context;
    Subscription _pending;
};

} // namespace moru
