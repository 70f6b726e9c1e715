#pragma once

#include <deque>

#include "engine/net/session.h"

namespace frostrow {

// A client on another device than its server.
class GuestSession final : public Session {
public:
    // Throws NetworkError when the transport cannot even try.
    GuestSession(NetworkManager& manager, const Uri& uri);

    bool IsServer() const override { return false; }
    void Receive() override;
    void Send() override;
    void SendOperation(BehaviourAddress target, const RemoteOperation& operation,
                       ByteView arguments) override;
    void OnSceneLoaded() override;

private:
    // Far more than any level holds.
    static constexpr std::size_t kMaxObjects = 2048;

    void Handle(const TransportEvent& event);
    void ReadWaitingMessages();
    // These fail the reader when the message is unsound.
    void ReadMessage(Reader& reader);
    void ReadScene(Reader& reader);
    void ReadSceneObject(Reader& reader);
    void ReadResource(Reader& reader);
    void ReadDespawn(Reader& reader);
    void ReadDelta(Reader& reader);
    NetId ReadNewId(Reader& reader) const;
    void Adopt(NetId id, Object& object, bool ownedHere, Reader& state);

    std::optional<Link> host;
    std::deque<Bytes> waiting;
    std::vector<Ref<Object>> sceneObjects;
};

}  // namespace frostrow
