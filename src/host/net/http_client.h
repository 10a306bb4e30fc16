/// HTTP and HTTPS requests that never block the frame. Connections are kept alive and certificates are verified.
#pragma once

#include "host/storage/folder.h"
#include "tool/signal.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moru::host {

struct HttpRequest {
    std::string url{};
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> postBody{};
    /// Whole lines, such as "Connection: Keep-Alive".
    std::vector<std::string> headers{};
    /// How long connecting may last, and how long a transfer may go on slower than `minBytesPerSecond`.
    std::chrono::seconds timeout{30};
    /// The slowest pace that counts as moving. The default cuts off only a silence.
    std::uint32_t minBytesPerSecond = 1;
    /// When set, how long the whole request may last, however it moves.
    std::optional<std::chrono::seconds> totalTimeout{};
    /// The largest body, or the largest the saved file may grow. A larger one ends the request as failed. A body read
    /// on the main thread is bounded to what its request can need.
    std::uint64_t maxBytes = std::uint64_t{8} << 20U;

    /// When set, the body of a 200 or 206 response is written here as it arrives; any other body is dropped.
    std::optional<FilePlace> saveTo{};
    /// Asks for the bytes from this position on. A 206 response is appended to `saveTo`; a 200 response starts it anew.
    std::optional<std::uint64_t> rangeStart{};
    /// Called once a poll while a body is saved: its bytes so far, and the position in the file at which it starts.
    std::function<void(std::uint64_t received, std::uint64_t startPos)> onProgress{};
};

enum class HttpFailure { None, Network, TooLarge, Storage };

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    /// 0 unless the request completed.
    int status = 0;
    std::string body{};
    /// What went wrong, when the request did not complete.
    int errorCode = 0;
    std::string errorText{};

    bool completed() const { return failure == HttpFailure::None; }
    bool ok() const { return status == 200; }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The callback runs once, inside a later poll(), unless the subscription ends first and so cancels the request.
    Subscription send(HttpRequest request, Callback callback);
    void sendAndForget(HttpRequest request);

    /// Moves the transfers on and runs their callbacks. While data keeps coming it goes on for a few milliseconds,
    /// so that a chain of small requests is not held to one a frame.
    void poll();

    bool isIdle() const;

private:
    class Transfers;

    std::shared_ptr<Transfers> _transfers;
};

/// Percent-encodes a relative path for use in an address, keeping its slashes.
std::string escapeUrlPath(std::string_view path);

} // namespace moru::host
