/// The real client, logged in to a server that the test plays itself, without a socket.
#pragma once

#include "support/client/client.h"
#include "support/module/fake_server.h"
#include "support/recording_device.h"

namespace moru::test {

struct OfflineClient {
    OfflineClient() : OfflineClient(host::Size()) {}
    explicit OfflineClient(host::Size frame, ChannelSource channel = currentChannel)
        : client({.dataDir = {},
                  .frame = frame,
                  .device = std::make_unique<RecordingDevice>(),
                  .createSocket = peer.socketFactory(),
                  .channel = std::move(channel)})
    {
        peer.logIn();
    }

    FakeServer peer;
    Client client;
    RecordingDevice& device = dynamic_cast<RecordingDevice&>(host::Platform::getInstance().device());
};

} // namespace moru::test
