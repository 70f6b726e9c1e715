/*
 * Opens, drives and closes this device's one session. The session and the registered manager live
 * in a system reached through Static<Network>(), so the static functions need no manager at hand.
 * That system pumps the session in two phases, receiving in one and sending in the other. Hosting
 * and joining both go through OpenSession, and every ending goes through CloseSession, which
 * empties the shared pointer before the session closes.
 */
#include "engine/net/network_manager.h"

#include "engine/net/guest_session.h"
#include "engine/net/host_session.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace frostrow {
namespace {

struct Network final : System {
    Ref<NetworkManager> manager;
    std::shared_ptr<Session> session;

    void Run(Phase phase) override {
        if (phase != Phase::NetworkReceive && phase != Phase::NetworkSend) return;
        // A handler may end the session that is calling it.
        const std::shared_ptr<Session> running = session;
        if (!running) return;
        if (phase == Phase::NetworkReceive) {
            running->Receive();
        } else {
            running->Send();
        }
    }
};

HostSession& Host() {
    auto* host = dynamic_cast<HostSession*>(NetworkManager::CurrentSession());
    if (!host) throw std::logic_error("only a server can spawn");
    return *host;
}

}  // namespace

NetworkManager* NetworkManager::Singleton() { return Static<Network>().manager.Get(); }

Session* NetworkManager::CurrentSession() { return Static<Network>().session.get(); }

// False for a guest as well as without a session, while ClientActive is true for a host too.
bool NetworkManager::ServerActive() {
    const Session* session = CurrentSession();
    return session && session->IsServer();
}

bool NetworkManager::ClientActive() { return CurrentSession() != nullptr; }

bool NetworkManager::IsScenePath(const std::string& path) {
    const SceneInfo* scene = Scenes::Find(path);
    return scene && scene->path == path;
}

Object& NetworkManager::Spawn(std::string_view resource, Vec2 position,
                              const std::function<void(Object&)>& prepare) {
    Object& object = Resources::Instantiate(resource, position);
    if (prepare) prepare(object);
    // The empty connection means that no device owns the object; AddPlayerForConnection passes one
    // for players.
    Host().Spawn(object, resource, std::nullopt);
    return object;
}

bool NetworkManager::StartHost() {
    if (!OpenSession([this] { return std::make_shared<HostSession>(*this); })) return false;
    // The session must be open by now, since ServerChangeScene refuses without a server. With no
    // online scene, hosting goes on in the current one.
    if (!onlineScene.empty()) ServerChangeScene(onlineScene);
    return true;
}

bool NetworkManager::StartClient(const Uri& uri) {
    return OpenSession([&] { return std::make_shared<GuestSession>(*this, uri); });
}

// Takes a factory so that nothing is built while a session runs, and so that a NetworkError from a
// constructor is caught here. The pointer is assigned only after `open` returns, so a failure
// leaves it empty.
bool NetworkManager::OpenSession(const std::function<std::shared_ptr<Session>()>& open) {
    if (ClientActive()) {
        Log::Warning("A session is already running");
        return false;
    }
    try {
        Static<Network>().session = open();
        return true;
    } catch (const NetworkError& error) {
        Log::Error("The session cannot start: {}", error.what());
        return false;
    }
}

void NetworkManager::Shutdown() {
    if (!ClientActive()) return;
    // Must be read before CloseSession, after which ServerActive is false. The stop callbacks
    // therefore run with no current session, and a host gets both.
    const bool wasServer = ServerActive();
    CloseSession();
    OnStopClient();
    if (wasServer) OnStopServer();

    // During a load the active path says nothing of where the device will end up, so the offline
    // scene is then loaded even if it is still the active one.
    const bool stillHome = Scenes::Active().path == offlineScene && !Scenes::IsLoading();
    if (!offlineScene.empty() && !stillHome) Scenes::Load(offlineScene);
}

void NetworkManager::ServerChangeScene(const std::string& path) {
    if (ServerActive()) {
        LoadSessionScene(path);
    } else {
        Log::Warning("Only the server can change the scene");
    }
}

void NetworkManager::Awake() {
    Network& network = Static<Network>();
    // A second manager leaves before it registers or connects to Loaded, so the first keeps the
    // session.
    if (network.manager) {
        Owner().SetActive(false);
        Owner().Destroy();
        return;
    }
    network.manager = this;
    Scenes::Loaded().Connect(*this, [] {
        // Looked up at each load, as sessions come and go during the manager's life. The local
        // pointer keeps the session alive if its handler shuts it down.
        if (const std::shared_ptr<Session> session = Static<Network>().session) session->OnSceneLoaded();
    });
}

void NetworkManager::OnDestroy() {
    // A duplicate that Awake turned away is destroyed too, and must not end the session of the
    // registered manager.
    if (Singleton() == this) CloseSession();
}

void NetworkManager::OnServerAddPlayer(ConnectionId connection) {
    AddPlayerForConnection(connection, CreatePlayer(connection == kHostConnection ? 0 : 1), playerTemplate);
}

Object& NetworkManager::CreatePlayer(std::size_t start) const {
    const auto starts = FindAll<NetworkStartPosition>();
    // Wraps round when the scene has too few starts: with one, start 1 gives 1 % 1 = 0, the host's
    // place. With none, the player appears at the origin.
    return Resources::Instantiate(playerTemplate,
                                  starts.empty() ? Vec2{} : starts[start % starts.size()]->Position());
}

void NetworkManager::AddPlayerForConnection(ConnectionId connection, Object& player,
                                            std::string_view resource) {
    Host().Spawn(player, resource, connection);
}

void NetworkManager::LoadSessionScene(const std::string& path) {
    if (Scenes::Load(path)) Owner().SetLasting(true);
}

void NetworkManager::CloseSession() {
    // Emptied first, so that whatever Close calls finds no session and a nested call does nothing.
    // The local pointer keeps the session alive until Close returns.
    if (const std::shared_ptr<Session> session = std::exchange(Static<Network>().session, {}))
        session->Close();
}

}  // namespace frostrow
