/*
 * Runs the HTTP client against a local web server and looks at both ends: the response or saved
 * file, and the requests that the server received. The client makes progress only while it is
 * polled, so the tests poll it until a result arrives or it goes idle. A request lives as long as
 * the subscription returned by send, which fetch therefore holds while it waits.
 */
#include "host/net/http_client.h"
#include "support/wait_for.h"
#include "support/web/web_server.h"
#include "tool/resources.h"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moru::host {
namespace {

using test::WebServer;

struct Http : testing::Test {
    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> result;
        // Dropping this subscription would end the request before its answer came.
        const auto pending = client.send(std::move(request), [&](const HttpResponse& response) { result = response; });
        EXPECT_TRUE(test::waitFor([&] { return result.has_value(); }, [&] { client.poll(); }));
        // Throws if the wait ran out, so a test cannot go on with a made-up response.
        return result.value();
    }

    WebServer server;
    test::TempDir dir;
    // Declared last and so destroyed first, while the server and the folder still exist.
    HttpClient client;
};

TEST_F(Http, GetsAndPostsOverOneConnection)
{
    server.files().write("a b/#墨?.txt", "hello");

    // The name holds a space, "#" and "?", which would cut the path short if sent bare; the real
    // query is added after escaping.
    const auto found = fetch({.url = server.url("/" + escapeUrlPath("a b/#墨?.txt") + "?v=1")});
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, "hello");
    EXPECT_EQ(fetch({.url = server.url("/absent"), .postBody = "a=1&&b=2"}).status, 404);

    const auto requests = server.takeRequests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].query, "v=1");
    EXPECT_EQ(requests[1].body, "a=1&&b=2");
    // Equal client ports show that the second request reused the first one's connection.
    EXPECT_EQ(requests[0].clientPort, requests[1].clientPort);
}

TEST_F(Http, AResumedFileEndsUpRightWhateverTheServerDoes)
{
    server.files().write("file", "0123456789");
    // The local file holds "0123" and asks for the rest from byte 4. A 206 is appended, while a
    // 200 replaces the file, or the result would be "01230123456789". A 503 and a 206 with a
    // foreign body leave the four bytes alone. A reply cut at 7 keeps "0123456", from which a
    // later attempt could resume.
    const std::tuple<WebServer::Reply, int, std::string> cases[] = {
        {{}, 206, "0123456789"},
        {{.ignoresRange = true}, 200, "0123456789"},
        {{.status = 503, .body = "busy"}, 503, "0123"},
        {{.status = 206, .body = "from nowhere"}, 0, "0123"},
        {{.status = 200}, 200, ""},
        {{.cutAt = 7}, 0, "0123456"},
    };
    for (const auto& [reply, status, content] : cases) {
        server.setPolicy([reply = reply](const auto&) { return reply; });
        // Each round starts from four bytes again, as the one before may have changed the file.
        const auto file = dir.write("file", "0123");
        EXPECT_EQ(fetch({.url = server.url("/file"), .saveTo = FilePlace::at(file), .rangeStart = 4}).status, status);
        EXPECT_EQ(resources::readFile(file), content);
    }
}

TEST_F(Http, FailuresSayWhatKindTheyAre)
{
    const auto file = server.files().write("file", "0123456789");
    // The limit is inclusive: ten bytes pass with a maximum of 10 and fail with 9. Saving onto a
    // folder is a storage failure. The file address points to a file that exists, so its failure
    // shows that the scheme itself is refused.
    const std::pair<HttpRequest, HttpFailure> cases[] = {
        {{.url = server.url("/file"), .maxBytes = 10}, HttpFailure::None},
        {{.url = server.url("/file"), .maxBytes = 9}, HttpFailure::TooLarge},
        {{.url = server.url("/file"), .saveTo = FilePlace::at(dir.write("folder/x", "").parent_path())},
         HttpFailure::Storage},
        {{.url = "file://" + file.string()}, HttpFailure::Network},
        {{.url = "http://127.0.0.1:1/"}, HttpFailure::Network},
        {{.url = ""}, HttpFailure::Network},
    };
    for (const auto& [request, failure] : cases) {
        const auto response = fetch(request);
        EXPECT_EQ(response.failure, failure) << request.url;
        EXPECT_EQ(response.ok(), failure == HttpFailure::None) << request.url;
    }
}

TEST_F(Http, AServerWhoseCertificateNoOneVouchesForIsToldNothing)
{
    WebServer impostor(WebServer::Scheme::Https);
    impostor.files().write("file", "secret");

    const auto response = fetch({.url = impostor.url("/file"), .postBody = "password=1"});
    EXPECT_EQ(response.failure, HttpFailure::Network);
    EXPECT_EQ(response.errorCode, CURLE_PEER_FAILED_VERIFICATION) << response.errorText;
    // The handshake fails before any HTTP is sent, so the posted body never leaves the client.
    EXPECT_THAT(impostor.takeRequests(), testing::IsEmpty());
}

TEST_F(Http, ARequestEndsWithItsSubscriptionEvenFromItsOwnProgress)
{
    server.files().write("file", "0123456789");
    const auto neverCalled = [](const HttpResponse&) { ADD_FAILURE(); };
    // Cancelled at once, before the client is polled again.
    client.send({.url = server.url("/file")}, neverCalled).reset();
    Subscription pending;
    // The callback resets the very subscription that keeps its request alive, so the client must
    // cope with losing a request while reporting on it.
    pending = client.send({.url = server.url("/file"),
                           .saveTo = FilePlace::at(dir.path() / "file"),
                           .onProgress = [&](auto, auto) { pending.reset(); }},
                          neverCalled);

    // Going idle proves that both requests are really gone, not merely that their callbacks were
    // muted.
    EXPECT_TRUE(test::waitFor([&] { return client.isIdle(); }, [&] { client.poll(); }));
}

} // namespace
} // namespace moru::host
