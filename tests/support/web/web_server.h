/// A real HTTP server on loopback. It serves a folder, remembers each request and misbehaves when told to.
#pragma once

#include "support/temp_dir.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace moru::test {

class WebServer {
public:
    struct Request {
        std::string path;
        std::string query;
        std::string range;
        std::string body;
        /// Tells the connections apart.
        int clientPort = 0;
    };

    /// The default serves the file.
    struct Reply {
        std::optional<int> status;
        std::string body;
        bool ignoresRange = false;
        /// Drops the connection once this position of the file is reached.
        std::optional<std::size_t> cutAt;
        /// Sends the file at this pace, a piece each second.
        std::optional<std::size_t> bytesPerSecond;
    };

    /// Runs on the server's threads, one call at a time.
    using Policy = std::function<Reply(const Request&)>;

    /// Https serves under a certificate that the server made for itself, which no authority vouches for. Tls12 is
    /// Https that speaks no later version than TLS 1.2.
    enum class Scheme { Http, Https, Tls12 };

    explicit WebServer(Scheme scheme = Scheme::Http);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    /// "http://127.0.0.1:port" (or "https://…"), followed by the path.
    std::string url(const std::string& path = {}) const;
    const TempDir& files() const { return _files; }
    int port() const { return _port; }

    void setPolicy(Policy policy);
    /// The requests since the last call.
    std::vector<Request> takeRequests();

private:
    void serve(const httplib::Request& request, httplib::Response& response);

    TempDir _files;
    /// Lets a slow response end when the server does.
    std::shared_ptr<std::atomic_bool> _isStopping = std::make_shared<std::atomic_bool>(false);
    std::mutex _mutex;
    Policy _policy;
    std::vector<Request> _requests;
    Scheme _scheme;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::jthread _thread;
};

/// A JSON object of the members (written as in an object, without the braces) and a text "pad" that makes it exactly
/// so many bytes long: a body at the most that a request takes, or just past it.
std::string paddedJson(std::string_view members, std::size_t bytes);

} // namespace moru::test
