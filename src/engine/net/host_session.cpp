/*
 * Runs the server's side of a session: it admits guests, delivers their operations, and sends them
 * spawns, field changes and despawns. Operations started on this device go through `ownQueue` in
 * the same encoding that guests receive, and are delivered by DrainOwnQueue rather than at the
 * call. Messages to guests are queued on their links and flushed in Send. A guest must hear of the
 * scene first, then of its objects, then of changes to them, and the order of calls here keeps to
 * that.
 */
#include "engine/net/host_session.h"

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace frostrow {

// The limit counts the host itself, so a limit of 1 means playing alone, without a transport.
HostSession::HostSession(NetworkManager& manager)
    : Session(manager, manager.maxConnections > 1 ? &Use<Transport>() : nullptr) {
    if (transport) transport->Listen();
}

void HostSession::Receive() {
    DrainOwnQueue();
    for (int events = 0; open && transport && events < kMaxEventsPerFrame; ++events) {
        const std::optional<TransportEvent> event = transport->Receive();
        if (!event) break;
        switch (event->kind) {
            case TransportEvent::Kind::Connected: Admit(event->peer); break;
            case TransportEvent::Kind::Packet: ReceivePacket(event->peer, event->packet); break;
            case TransportEvent::Kind::Disconnected: Dismiss(event->peer); break;
        }
        // Draining after each event delivers the operations it caused before the next event is
        // handled.
        DrainOwnQueue();
    }
}

void HostSession::Send() {
    if (guests.empty()) return;
    RunNetworkFrame();
    SendChanges();
    for (auto& [peer, link] : guests) link.Flush();
}

void HostSession::SendOperation(BehaviourAddress target, const RemoteOperation& operation,
                                ByteView arguments) {
    outgoing.clear();
    Writer message(outgoing);
    WriteOperation(message, target, operation, arguments);
    // A command is meant for the server alone, which is this device, so only calls go out to
    // guests.
    if (operation.kind == RemoteOperation::Kind::Call) SendToGuests(outgoing);

    Writer queue(ownQueue);
    // DrainOwnQueue finds the message boundaries by this length. A message of 300 bytes is
    // preceded by 241, 60.
    queue.WritePacked(outgoing.size());
    queue.WriteBytes(outgoing);
}

// Guests need not report back: each holds what follows a scene change until it has loaded the scene,
// and so misses nothing that happened in it.
void HostSession::OnSceneLoaded() {
    inSessionScene = true;
    const std::vector<Ref<Object>> sceneObjects = SurveyScene();
    SendToGuests(SceneMessage());

    std::vector<NetId> ids;
    for (const Ref<Object>& object : sceneObjects) {
        const NetId id = lastId + 1;
        // The size of `ids` is the object's position in the survey, which guests use as an index
        // into their own. It must be set before Announce, which writes it.
        Attach(id, *object, false).sceneIndex = ids.size();
        Announce(id);
        ids.push_back(id);
    }
    // Starting waits for a second pass, so every scene object is registered and announced before
    // the first one starts.
    for (const NetId id : ids) StartOnDevice(objects.at(id));

    manager.OnClientSceneChanged();
    manager.OnServerSceneReady(kHostConnection);
    for (const auto& [peer, link] : guests) manager.OnServerSceneReady(peer);
}

void HostSession::Spawn(Object& object, std::string_view resource, std::optional<ConnectionId> owner) {
    const NetId id = lastId + 1;
    NetworkObject& entry = Attach(id, object, owner == kHostConnection);
    entry.resource = resource;
    entry.owner = owner;
    // The resource and owner must be set by now: SpawnMessage picks the message kind by the
    // resource and tells each guest whether it is the owner. Announcing before the start puts
    // whatever the object sends while starting behind its spawn.
    Announce(id);
    StartOnDevice(entry);
}

void HostSession::Admit(PeerId peer) {
    // The host takes one place: with a limit of 4, a guest is let in beside two others but not
    // beside three. Without a loaded session scene there is nothing to describe to it.
    if (!inSessionScene || std::ssize(guests) + 1 >= manager.maxConnections || !manager.AcceptsGuest()) {
        Log::Info("Turned a guest away: there is no free place");
        transport->Disconnect(peer);
        return;
    }
    // This removes the entries of destroyed objects, whose position SpawnMessage could not read
    // below. Pending changes go to earlier guests only; the newcomer gets them within the full
    // state.
    SendChanges();
    Link& link = guests.try_emplace(peer, *transport, peer).first->second;
    link.Queue(SceneMessage());
    // Guests refuse an id that is not above the last one, so these must go out in rising order.
    for (const auto& [id, entry] : objects) link.Queue(SpawnMessage(id, peer));
    manager.OnServerSceneReady(peer);
}

void HostSession::Dismiss(PeerId peer) {
    guests.erase(peer);
    for (const auto& [id, entry] : objects) {
        // The entry itself stays until SendChanges finds the object gone and tells the remaining
        // guests.
        if (entry.owner == peer && entry.object) entry.object->Destroy();
    }
}

void HostSession::ReceivePacket(PeerId peer, ByteView packet) {
    const auto guest = guests.find(peer);
    if (guest == guests.end()) return;
    const auto messages = guest->second.Unpack(packet);
    if (!messages) {
        transport->Disconnect(peer);
        Dismiss(peer);
        return;
    }
    for (const Bytes& message : *messages) {
        if (!open) return;
        Reader reader(message);
        const auto kind = reader.Read<MessageKind>();
        if (kind == MessageKind::Command || kind == MessageKind::Call) {
            Deliver(kind, reader, Origin::Peer, peer);
        } else {
            Log::Warning("Dropped a message that no guest may send");
        }
    }
}

void HostSession::DrainOwnQueue() {
    while (open && !ownQueue.empty()) {
        draining.clear();
        // Delivering a message can queue new ones. The swap sends those to the other buffer, so
        // the bytes under the reader never move, and the outer loop picks them up next.
        draining.swap(ownQueue);
        for (Reader queue(draining); open && !queue.Done();) {
            Reader message(queue.ReadBytes(queue.ReadPacked()));
            const auto kind = message.Read<MessageKind>();
            Deliver(kind, message, Origin::ThisDevice, kHostConnection);
        }
    }
}

void HostSession::SendToGuests(ByteView message) {
    for (auto& [peer, link] : guests) link.Queue(message);
}

void HostSession::Announce(NetId id) {
    for (auto& [peer, link] : guests) link.Queue(SpawnMessage(id, peer));
}

void HostSession::SendChanges() {
    for (const auto& [id, entry] : objects) {
        for (const Ref<NetworkBehaviour>& behaviour : entry.behaviours) {
            if (!behaviour || behaviour->dirtyMask == 0) continue;
            Bytes message;
            Writer writer(message);
            WriteAddress(writer, MessageKind::Delta, behaviour->Address());
            behaviour->WriteDelta(writer);
            behaviour->dirtyMask = 0;
            SendToGuests(message);
        }
        // Behaviours of a destroyed object are null and were skipped above, so only the despawn is
        // sent for it. The entry is erased after the loop to keep the iteration valid.
        if (!entry.object) {
            Bytes message;
            Writer writer(message);
            writer.Write(MessageKind::Despawn);
            writer.WritePacked(id);
            SendToGuests(message);
        }
    }
    std::erase_if(objects, [](const auto& entry) { return !entry.second.object; });
}

Bytes HostSession::SceneMessage() const {
    Bytes message;
    Writer writer(message);
    writer.Write(MessageKind::Scene);
    writer.Write(Scenes::Active().path);
    return message;
}

Bytes HostSession::SpawnMessage(NetId id, ConnectionId receiver) const {
    const NetworkObject& entry = objects.at(id);
    Bytes message;
    Writer writer(message);
    writer.Write(entry.resource.empty() ? MessageKind::SpawnSceneObject : MessageKind::SpawnResource);
    writer.WritePacked(id);
    if (entry.resource.empty()) {
        writer.WritePacked(entry.sceneIndex);
    } else {
        writer.Write(entry.resource);
        writer.Write(entry.object->Position());
        writer.Write(entry.owner == receiver);
    }
    // Adopt reads the states back in the order of its own behaviours, with nothing between them to
    // mark where one ends.
    for (const Ref<NetworkBehaviour>& behaviour : entry.behaviours) behaviour->WriteState(writer);
    return message;
}

}  // namespace frostrow
