/// A message socket whose far end is the test.
#pragma once

#include "host/net/message_socket.h"

#include <string>

namespace moru::test {

// The test calls the report functions itself to play the network, and reads what the client did
// from the fields.
struct MemorySocket final : host::MessageSocket {
    using MessageSocket::reportConnected;
    using MessageSocket::reportError;
    using MessageSocket::reportReceived;

    void connect(const std::string& toAddress, int toPort) override
    {
        address = toAddress;
        port = toPort;
    }

    // Nothing is held back for a poll: deliver() reports the package during the call itself.
    void dispatch() override {}
    void close() override { ++closeCount; }
    void deliver(const host::PackageWriter& package) { reportReceived(host::framePackage(package.bytes())); }

    std::string address;
    int port = 0;
    int closeCount = 0;
    // Undoes the framing of what the client transmits, so a test takes whole packages from it.
    host::PackageFramer sent;

private:
    void transmit(std::string_view bytes) override { sent.feed(bytes); }
};

} // namespace moru::test
