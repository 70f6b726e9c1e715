#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "engine/net/codec.h"
#include "engine/scene/component.h"

namespace frostrow {

class RemoteOperation;
class SyncedField;

// Names an object on both devices. Zero is no object, and a session never gives a number out twice.
using NetId = std::uint32_t;

struct BehaviourAddress {
    NetId object = 0;
    // Among the networked components of that object.
    std::size_t index = 0;
};

// Only what comes from a peer is checked.
enum class Origin { ThisDevice, Peer };

// A component with remote operations (remote.h) or synchronised fields (synced.h). Its object is
// networked: in a scene it is spawned with the scene, else by NetworkManager::Spawn. Destroying the
// server's copy destroys all copies.
class NetworkBehaviour : public Component {
public:
    // About the device, so it holds from Awake on.
    static bool IsServer();
    // A ready-made check: the point lies inside the scene's NetworkPlayArea.
    static bool InPlayArea(float x, float y);

    // About this copy, and false until it is spawned, which is after OnEnable and before Start. The only
    // objects that a device owns are its players.
    bool IsSpawned() const { return netId != 0; }
    bool HasAuthority() const { return ownedHere; }
    bool IsLocalPlayer() const { return ownedHere; }

    std::span<RemoteOperation* const> Operations() const { return operations; }

    // The synchronised fields on the wire: all of them, or those changed since the last update.
    void WriteState(Writer& writer) const;
    void ReadState(Reader& reader);
    void WriteDelta(Writer& writer) const;
    void ReadDelta(Reader& reader);

protected:
    // Once spawned: on the server first this...
    virtual void OnStartServer() {}
    // ...then this on every device, with the server's field values in place.
    virtual void OnStartClient() {}
    // Every frame, after all movement, while two devices are connected.
    virtual void OnNetworkFrame() {}

private:
    friend class RemoteOperation;
    friend class SyncedField;
    friend class Session;
    friend class HostSession;

    BehaviourAddress Address() const { return {netId, indexOnObject}; }
    RemoteOperation* FindOperation(std::int32_t id) const;

    std::vector<RemoteOperation*> operations;
    std::vector<SyncedField*> fields;
    std::uint64_t dirtyMask = 0;
    NetId netId = 0;
    std::size_t indexOnObject = 0;
    bool ownedHere = false;
};

// Ties a member function to its object, and passes any other function through.
template <class Owner, class Function>
auto BindTo([[maybe_unused]] Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return [owner, function](const auto&... args) { return (owner->*function)(args...); };
    } else {
        return function;
    }
}

// Where a peer may put things in this scene. Without one, only the origin passes.
class NetworkPlayArea final : public Component {
public:
    Rect bounds;
};

// Where a player appears: the host's at the first in the scene, the guest's at the second.
class NetworkStartPosition final : public Component {};

}  // namespace frostrow
