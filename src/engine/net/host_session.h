#pragma once

#include "engine/net/session.h"

namespace frostrow {

// The server together with its own client, which shares its objects and hears it through a queue.
class HostSession final : public Session {
public:
    // Throws NetworkError when the session admits guests and the transport cannot listen.
    explicit HostSession(NetworkManager& manager);

    bool IsServer() const override { return true; }
    void Receive() override;
    void Send() override;
    void SendOperation(BehaviourAddress target, const RemoteOperation& operation,
                       ByteView arguments) override;
    void OnSceneLoaded() override;

    void Spawn(Object& object, std::string_view resource, std::optional<ConnectionId> owner);

private:
    void Admit(PeerId peer);
    void Dismiss(PeerId peer);
    void ReceivePacket(PeerId peer, ByteView packet);
    void DrainOwnQueue();

    void SendToGuests(ByteView message);
    void Announce(NetId id);
    void SendChanges();
    Bytes SceneMessage() const;
    Bytes SpawnMessage(NetId id, ConnectionId receiver) const;

    std::map<PeerId, Link> guests;
    bool inSessionScene = false;
    // The host's own messages, each behind its length. All three buffers are kept for their capacity.
    Bytes ownQueue;
    Bytes draining;
    Bytes outgoing;
};

}  // namespace frostrow
