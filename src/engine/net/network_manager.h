#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ports/transport.h"
#include "engine/scene/object.h"

namespace frostrow {

class Session;

// A device as the server knows it: a guest's PeerId, or the host itself.
using ConnectionId = PeerId;
inline constexpr ConnectionId kHostConnection = 0;

// Starts and ends this device's session. A device has one manager at a time: once a session changes the
// scene its manager lasts, and a manager that a later scene brings destroys its own object.
class NetworkManager : public Component {
public:
    // Null when the device has no manager.
    static NetworkManager* Singleton();
    static bool ServerActive();
    // Also while a guest is still connecting.
    static bool ClientActive();
    // True for the build path of a scene in the build list.
    static bool IsScenePath(const std::string& path);
    // For the layer itself. Null outside a session.
    static Session* CurrentSession();

    // Server: makes the resource of that name on every device. `prepare` sees the server's copy after it
    // woke and before the others hear of it. Throws outside a hosted session.
    static Object& Spawn(std::string_view resource, Vec2 position,
                         const std::function<void(Object&)>& prepare = {});

    // Hosts a session and loads the online scene. A session for one opens no socket. On failure these
    // two log why, change nothing and answer false.
    bool StartHost();
    bool StartClient(const Uri& uri);
    // Ends the session, as host or as guest, and loads the offline scene. Safe from any callback.
    void Shutdown();
    // Server: takes every device to the scene with that build path, which may be the active one.
    void ServerChangeScene(const std::string& path);

    void Awake() override;
    void OnDestroy() override;

    // Build paths.
    std::string onlineScene;
    std::string offlineScene;
    // A resource name.
    std::string playerTemplate;
    // The host counts as one.
    int maxConnections = 1;

protected:
    // Server: asked when a guest knocks and a connection is free.
    virtual bool AcceptsGuest() const { return true; }
    // Server: the connection has entered the session, or the session a new scene.
    virtual void OnServerSceneReady(ConnectionId connection) { OnServerAddPlayer(connection); }
    virtual void OnServerAddPlayer(ConnectionId connection);
    // Every device: a scene of the session has woken.
    virtual void OnClientSceneChanged() {}
    virtual void OnStopServer() {}
    virtual void OnStopClient() {}

    // Server: makes an object of the player template, at that start position of the scene if it has one.
    Object& CreatePlayer(std::size_t start) const;
    // Server: spawns `player`, made from `resource`, as the connection's own.
    void AddPlayerForConnection(ConnectionId connection, Object& player, std::string_view resource);

private:
    friend class HostSession;
    friend class GuestSession;

    bool OpenSession(const std::function<std::shared_ptr<Session>()>& open);
    void LoadSessionScene(const std::string& path);
    void CloseSession();
};

}  // namespace frostrow
