#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/network_manager.h"
#include "engine/net/packets.h"
#include "engine/net/remote.h"

namespace frostrow {

// The first byte of a message; docs/network.md gives the rest. A guest sends only commands.
enum class MessageKind { Scene, SpawnSceneObject, SpawnResource, Despawn, Delta, Call, Command };
constexpr int EnumCount(MessageKind) { return 7; }

// One end of a connection.
class Link {
public:
    Link(Transport& transport, PeerId peer) : transport(transport), peer(peer) {}

    void Queue(ByteView message);
    void Flush();
    // Empty, with a log line, for a packet after which the connection must end.
    std::optional<std::vector<Bytes>> Unpack(ByteView packet);

private:
    Transport& transport;
    PeerId peer;
    Packer packer;
    Unpacker unpacker;
};

// What the host's and the guest's side of a session share: the networked objects, and the way to them.
class Session {
public:
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    virtual ~Session() = default;

    virtual bool IsServer() const = 0;
    virtual void Receive() = 0;
    virtual void Send() = 0;
    virtual void SendOperation(BehaviourAddress target, const RemoteOperation& operation,
                               ByteView arguments) = 0;
    virtual void OnSceneLoaded() = 0;
    // Ends the connections and destroys the networked objects that would outlast the scene.
    void Close();

    Rect PlayArea() const { return playArea; }

protected:
    // What a peer can make this device do in one frame; the rest waits in the transport.
    static constexpr int kMaxEventsPerFrame = 128;

    struct NetworkObject {
        Ref<Object> object;
        std::vector<Ref<NetworkBehaviour>> behaviours;
        // What it was made from: a resource, or with no name its place among the scene's networked objects.
        std::string resource;
        std::size_t sceneIndex = 0;
        std::optional<ConnectionId> owner;
    };

    Session(NetworkManager& manager, Transport* transport) : manager(manager), transport(transport) {}

    // Forgets the last scene's objects, and lists the networked ones of this scene in hierarchy order.
    std::vector<Ref<Object>> SurveyScene();
    NetworkObject& Attach(NetId id, Object& object, bool ownedHere);
    void StartOnDevice(const NetworkObject& entry);
    void RunNetworkFrame();

    static void WriteAddress(Writer& writer, MessageKind kind, BehaviourAddress address);
    static void WriteOperation(Writer& writer, BehaviourAddress target, const RemoteOperation& operation,
                               ByteView arguments);
    static NetId ReadNetId(Reader& reader);
    // Null when there is no such component. Only an object that is gone by now leaves the reader sound.
    NetworkBehaviour* ReadBehaviour(Reader& reader) const;
    // Runs the call or command that the reader holds, if its sender may ask for it.
    void Deliver(MessageKind kind, Reader& reader, Origin origin, ConnectionId sender);

    NetworkManager& manager;
    // Null in a session for one.
    Transport* const transport;
    std::map<NetId, NetworkObject> objects;
    NetId lastId = 0;
    bool open = true;

private:
    Rect playArea;
};

}  // namespace frostrow
