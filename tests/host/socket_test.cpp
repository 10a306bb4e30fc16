#include "host/net/keys.h"
#include "host/net/message_listener.h"
#include "support/memory_socket.h"
#include "support/wait_for.h"

#include <gmock/gmock.h>

#include <limits>

namespace moru::host {
namespace {

using testing::ElementsAre;

PackageWriter packageOf(int number, std::string_view text)
{
    PackageWriter package;
    package.pushInt(number);
    package.pushString(text);
    return package;
}

TEST(Package, TheByteFormIsFixed)
{
    EXPECT_EQ(framePackage(packageOf(-2, "hi").bytes()), std::string("\0\0\0\x0a\xff\xff\xff\xfe\0\0\0\2hi", 14));
}

TEST(Package, AStreamDecodesAlikeWhereverItIsSplit)
{
    const std::vector<std::string> packages = {packageOf(1, "first").bytes(), "", packageOf(2, "墨").bytes()};
    std::string stream;
    for (const auto& package : packages)
        stream += framePackage(package);

    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        PackageFramer framer;
        std::vector<std::string> decoded;
        for (const auto& piece : {stream.substr(0, cut), stream.substr(cut)}) {
            ASSERT_TRUE(framer.feed(piece));
            while (const auto package = framer.next())
                decoded.push_back(*package);
        }
        EXPECT_EQ(decoded, packages) << cut;
    }
}

TEST(Package, ValuesMustFitThePackage)
{
    EXPECT_THROW(PackageReader("abc").readInt(), PackageError);
    for (const int length : {-1, 9, std::numeric_limits<int>::max()})
        EXPECT_THROW(PackageReader(packageOf(length, "abcd").bytes()).readString(), PackageError) << length;
    EXPECT_THROW(packageOf(1, std::string(MAX_PACKAGE_SIZE, 'x')), PackageError);
}

TEST(Package, AnOversizedLengthEndsTheConnectionAndKeepsWhatCameBefore)
{
    test::MemorySocket socket;
    std::vector<SocketError> errors;
    socket.setScriptErrorCB([&](auto&, SocketError code, const auto&) { errors.push_back(code); });
    socket.deliver(packageOf(1, "left unread"));
    socket.reportReceived(framePackage(packageOf(2, "").bytes()) + "\x7f\xff\xff\xff");
    socket.deliver(packageOf(3, ""));

    EXPECT_THAT(errors, ElementsAre(SocketError::FramingLost));
    std::vector<int> numbers;
    while (socket.getNextPackage() > 0)
        numbers.push_back(socket.readInt());
    EXPECT_THAT(numbers, ElementsAre(1, 2));
}

struct Socket : testing::Test {
    struct End {
        void adopt(std::unique_ptr<MessageSocket> adopted)
        {
            socket = std::move(adopted);
            socket->setScriptConnectedCB([this](auto&) { isConnected = true; });
            socket->setScriptErrorCB([this](auto&, SocketError code, const auto&) { errors.push_back(code); });
        }

        std::unique_ptr<MessageSocket> socket;
        bool isConnected = false;
        std::vector<SocketError> errors;
    };

    void connect(const std::string& privateKey, const std::string& serverKey, const std::string& address = "127.0.0.1")
    {
        client = {};
        server = {};
        client.adopt(MessageSocket::create());
        client.socket->set_client_privatekey(privateKey);
        client.socket->set_server_publickey(serverKey);
        client.socket->connect(address, port);
    }

    bool runUntil(const auto& condition)
    {
        return test::waitFor(condition, [this] {
            if (auto accepted = listener ? listener->accept() : nullptr)
                server.adopt(std::move(accepted));
            for (const End* end : {&client, &server})
                if (end->socket)
                    end->socket->dispatch();
        });
    }

    bool runUntilClientFails()
    {
        return runUntil([this] { return !client.errors.empty(); });
    }

    KeyPair serverKeys = generateKeyPair();
    KeyPair clientKeys = generateKeyPair();
    std::optional<MessageListener> listener{std::in_place, 0, serverKeys.privateKey, std::vector{clientKeys.publicKey}};
    int port = listener->port();
    End client;
    End server;
};

TEST_F(Socket, CarriesPackagesBothWaysUpToTheLast)
{
    connect(clientKeys.privateKey, serverKeys.publicKey, "localhost");
    ASSERT_TRUE(runUntil([&] { return client.isConnected && server.isConnected; }));

    // More than the receiver buffers, so that it has to stop reading and start again.
    const std::string large(MAX_PACKAGE_SIZE - 8, 'x');
    for (int number = 0; number < 6; ++number)
        client.socket->send(packageOf(number, large));
    for (int number = 0; number < 6; ++number) {
        ASSERT_TRUE(runUntil([&] { return server.socket->getNextPackage() > 0; }));
        EXPECT_EQ(server.socket->readInt(), number);
        EXPECT_TRUE(server.socket->readString() == large);
    }

    server.socket->send(packageOf(1, "closing"));
    server.socket->send(packageOf(2, "goodbye"));
    server.socket->close();
    ASSERT_TRUE(runUntilClientFails());
    client.socket->dispatch();
    EXPECT_THAT(client.errors, ElementsAre(SocketError::Closed));
    EXPECT_THAT(server.errors, ElementsAre());
    EXPECT_EQ(client.socket->getNextPackage() + client.socket->getNextPackage(), 2);
}

TEST_F(Socket, EachEndRefusesAPeerWithTheWrongKey)
{
    connect(clientKeys.privateKey, clientKeys.publicKey);
    ASSERT_TRUE(runUntilClientFails());
    EXPECT_THAT(client.errors, ElementsAre(SocketError::Handshake));
    EXPECT_FALSE(client.isConnected);

    connect(serverKeys.privateKey, serverKeys.publicKey);
    ASSERT_TRUE(runUntilClientFails());
    EXPECT_THAT(server.errors, ElementsAre(SocketError::Handshake));
    EXPECT_FALSE(server.isConnected);
}

TEST_F(Socket, BadKeysAndAnAbsentServerAreReported)
{
    const auto weak = generateKeyPair(1024);
    listener.reset();
    const std::tuple<std::string, std::string, SocketError> cases[] = {
        {weak.privateKey, serverKeys.publicKey, SocketError::BadKey},
        {clientKeys.privateKey, weak.publicKey, SocketError::BadKey},
        {clientKeys.privateKey, "", SocketError::BadKey},
        {clientKeys.privateKey, serverKeys.publicKey, SocketError::Unreachable},
    };
    for (const auto& [privateKey, serverKey, error] : cases) {
        connect(privateKey, serverKey);
        EXPECT_THAT(client.errors, ElementsAre()) << "errors come only from dispatch";
        ASSERT_TRUE(runUntilClientFails());
        EXPECT_THAT(client.errors, ElementsAre(error));
    }
}

TEST_F(Socket, APeerThatNeverReadsIsGivenUp)
{
    connect(clientKeys.privateKey, serverKeys.publicKey);
    const auto package = packageOf(0, std::string(MAX_PACKAGE_SIZE / 2, 'x'));
    ASSERT_TRUE(runUntil([&] {
        client.socket->send(package);
        return !client.errors.empty();
    }));
    EXPECT_THAT(client.errors, ElementsAre(SocketError::Stalled));
}

} // namespace
} // namespace moru::host
