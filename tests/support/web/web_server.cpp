/*
 * Runs an httplib server on a loopback port in a thread of its own and answers GET and POST
 * requests from a temporary folder. Each request is recorded and then shown to the policy, whose
 * reply may set a status, ignore the range, cut the file short or slow it down. A file's bytes are
 * sent after serve has returned and released the mutex, so the sending code carries its own open
 * file and pace.
 */
#include "support/web/web_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <utility>

namespace moru::test {
namespace {

struct Pace {
    // The default lies beyond the end of any file, so sendFile needs no special case for a
    // response that is not cut.
    std::size_t cutAt = std::numeric_limits<std::size_t>::max();
    std::optional<std::size_t> bytesPerSecond;
    std::shared_ptr<std::atomic_bool> isStopping;

    // Sleeps for about a second in 50 slices of 20 ms, so a raised stop flag ends the pause within
    // about one slice.
    void wait() const
    {
        constexpr auto SLICE = std::chrono::milliseconds(20);
        for (auto waited = SLICE; waited <= std::chrono::seconds(1) && !*isStopping; waited += SLICE)
            std::this_thread::sleep_for(SLICE);
    }
};

void sendFile(const std::filesystem::path& file, const Pace& pace, httplib::Response& response)
{
    constexpr std::size_t PIECE_SIZE = 65536;
    // The library keeps the provider in a std::function, which must be copyable. A stream is not,
    // so the copies share one.
    const auto input = std::make_shared<std::ifstream>(file, std::ios::binary);
    const auto sendPiece = [input, pace](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        // Returning false breaks the response off. The full size has been declared by then, so the
        // client can tell that the body is short.
        if (offset >= pace.cutAt || *pace.isStopping)
            return false;
        // The smallest limit wins. A file of 200000 bytes with cutAt 100000 goes out as 65536 and
        // then 34464 bytes, after which the offset equals cutAt and the check above ends it. That
        // check also keeps the subtraction from wrapping.
        std::string piece(std::min({length, PIECE_SIZE, pace.cutAt - offset, pace.bytesPerSecond.value_or(length)}),
                          '\0');
        // A range request begins at an offset other than 0, so each piece is positioned
        // explicitly.
        input->seekg(static_cast<std::streamoff>(offset));
        input->read(piece.data(), static_cast<std::streamsize>(piece.size()));
        if (!sink.write(piece.data(), piece.size()))
            return false;
        if (pace.bytesPerSecond)
            pace.wait();
        return true;
    };
    response.set_content_provider(std::filesystem::file_size(file), "application/octet-stream", sendPiece);
}

// Makes a new RSA key and a certificate in memory, valid for one day from now. A maxVersion of 0
// sets no upper limit, so OpenSSL offers the latest version it supports.
std::unique_ptr<httplib::Server> makeSelfSignedServer(int maxVersion)
{
    constexpr unsigned KEY_BITS = 2048;
    constexpr long ONE_DAY = 86400;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(KEY_BITS), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), ONE_DAY);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get()));
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing has to come last. Using the
    // certificate's own key, with the issuer equal to the subject, is what makes it self-signed.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    SSL_CTX_set_max_proto_version(server->ssl_context(), maxVersion);
    return server;
}

std::unique_ptr<httplib::Server> makeServer(WebServer::Scheme scheme)
{
    switch (scheme) {
    case WebServer::Scheme::Https:
        return makeSelfSignedServer(0);
    case WebServer::Scheme::Tls12:
        return makeSelfSignedServer(TLS1_2_VERSION);
    default:
        return std::make_unique<httplib::Server>();
    }
}

} // namespace

WebServer::WebServer(Scheme scheme) : _scheme(scheme), _server(makeServer(scheme))
{
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response);
    };
    _server->Get(".*", handler).Post(".*", handler);
    // Lifts the library's cap on requests per connection. Reaching it would close the connection
    // and show up as a new clientPort.
    _server->set_tcp_nodelay(true).set_keep_alive_max_count(std::numeric_limits<int>::max());
    // The system picks a free port, so servers that run at the same time do not collide. url needs
    // the number, which is known before the thread starts.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    // A server that has not begun to run would miss the request to stop.
    while (!_server->is_running())
        std::this_thread::yield();
}

// The flag goes up first so that a slow response breaks off instead of holding up the stop.
// _thread is the last member and therefore the first destroyed, so it is joined while the server
// and the folder still exist.
WebServer::~WebServer()
{
    *_isStopping = true;
    _server->stop();
}

std::string WebServer::url(const std::string& path) const
{
    return (_scheme == Scheme::Http ? "http" : "https") + std::string("://127.0.0.1:") + std::to_string(_port) + path;
}

void WebServer::setPolicy(Policy policy)
{
    // serve holds this mutex while it runs the policy, so a policy must not call setPolicy or
    // takeRequests itself.
    const std::scoped_lock lock(_mutex);
    _policy = std::move(policy);
}

std::vector<WebServer::Request> WebServer::takeRequests()
{
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

void WebServer::serve(const httplib::Request& request, httplib::Response& response)
{
    const std::scoped_lock lock(_mutex);
    // The path comes without its query, so the query is cut from the raw target: "/a?x=1" gives
    // "x=1".
    const auto mark = request.target.find('?');
    _requests.push_back({request.path, mark == std::string::npos ? "" : request.target.substr(mark + 1),
                         request.get_header_value("Range"), request.body, request.remote_port});
    auto reply = _policy ? _policy(_requests.back()) : Reply{};

    // The leading slash has to go, because an absolute right side would replace the folder instead
    // of extending it.
    const auto file = _files.path() / request.path.substr(1);
    if (!reply.status && !std::filesystem::is_regular_file(file))
        reply = {.status = 404, .body = "not found"};
    // The library cuts any response to the requested range, and has no switch for it.
    auto& ranges = const_cast<httplib::Ranges&>(request.ranges);
    // A reply with a status is cleared too, or its short text would be cut to the range asked for
    // in the file.
    if (reply.status || reply.ignoresRange)
        ranges.clear();

    if (reply.status) {
        response.status = *reply.status;
        response.set_content(reply.body, "text/plain");
    } else if (!std::filesystem::is_empty(file)) {
        // Pace{}.cutAt stands for no cut. An empty file gets no provider and is answered with an
        // empty body.
        sendFile(file, {reply.cutAt.value_or(Pace{}.cutAt), reply.bytesPerSecond, _isStopping}, response);
    }
}

// With `"a": 1` and 30 bytes, the start takes 17 and the closing quote and brace 2, which leaves
// 11 for the padding. The members must not be empty, since a comma follows them, and bytes must be
// at least the start's size plus 2, or the subtraction wraps.
std::string paddedJson(std::string_view members, std::size_t bytes)
{
    const std::string start = "{" + std::string(members) + R"(, "pad": ")";
    return start + std::string(bytes - start.size() - 2, 'x') + "\"}";
}

} // namespace moru::test
