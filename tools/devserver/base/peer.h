/// One client connection, as typed messages out and whole packages in.
#pragma once

#include "host/net/message_socket.h"
#include "module/network/codec.h"
#include "module/network/pto_catalogue.h"
#include "module/network/rpc_schema_table.h"

namespace moru::devserver {

template <class Message>
host::PackageWriter toPackage(Message message)
{
    return pto::pack(pto::rpc_schema_table(), std::move(message));
}

class Peer {
public:
    explicit Peer(std::unique_ptr<host::MessageSocket> socket);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// Moves the bytes in both directions, then hands over each package that is complete.
    void poll(const std::function<void(host::PackageReader&)>& onPackage);

    void send(const host::PackageWriter& package);
    /// Sends what is queued and ends the connection.
    void close();
    bool isOpen() const { return _isOpen; }

private:
    std::unique_ptr<host::MessageSocket> _socket;
    bool _isOpen = true;
    bool _hasFailed = false;
};

} // namespace moru::devserver
