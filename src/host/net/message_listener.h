/// The server's side of the message socket, for the development server and tests. It listens on loopback only.
#pragma once

#include "host/net/message_socket.h"

#include <memory>
#include <string>
#include <vector>

namespace moru::host {

class MessageListener {
public:
    /// Port 0 takes any free port. A client must prove one of the given public keys, or, when none is given, any key
    /// of sufficient length. Throws KeyError for a bad key and std::system_error when the port is taken.
    MessageListener(int port, const std::string& serverPrivateKey,
                    const std::vector<std::string>& clientPublicKeys = {});
    ~MessageListener();
    MessageListener(const MessageListener&) = delete;
    MessageListener& operator=(const MessageListener&) = delete;

    int port() const;

    /// The next waiting connection, or null; never blocks. Set its callbacks and dispatch it like any other socket:
    /// it reports "connected" once the client has proved its key.
    std::unique_ptr<MessageSocket> accept();

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace moru::host
