/*
 * Each frame, Receive turns transport events into messages and applies them to the local scene,
 * and Send flushes what was queued for the host. A packet is unpacked into `waiting`, from which
 * messages are read one at a time and dispatched by kind. Reading stops while a scene loads, so
 * later messages find the objects that OnSceneLoaded has surveyed. Handlers report unsound content
 * by failing the shared Reader, which ReadMessage checks at the end.
 */
#include "engine/net/guest_session.h"

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace frostrow {

GuestSession::GuestSession(NetworkManager& manager, const Uri& uri) : Session(manager, &Use<Transport>()) {
    transport->Connect(uri);
}

void GuestSession::Receive() {
    ReadWaitingMessages();
    // No further event is taken while messages are still waiting, since Handle replaces the whole
    // queue. It can be left non-empty only by a closed session or a loading scene, and both end
    // this loop.
    for (int events = 0; open && !Scenes::IsLoading() && events < kMaxEventsPerFrame; ++events) {
        const std::optional<TransportEvent> event = transport->Receive();
        if (!event) break;
        Handle(*event);
        ReadWaitingMessages();
    }
}

void GuestSession::Send() {
    if (!host) return;
    RunNetworkFrame();
    host->Flush();
}

void GuestSession::SendOperation(BehaviourAddress target, const RemoteOperation& operation,
                                 ByteView arguments) {
    Bytes message;
    Writer writer(message);
    WriteOperation(writer, target, operation, arguments);
    // Before the host has answered there is no link, and the operation is dropped. Otherwise it is
    // only queued here and leaves with the flush in Send.
    if (host) host->Queue(message);
}

void GuestSession::OnSceneLoaded() {
    sceneObjects = SurveyScene();
    manager.OnClientSceneChanged();
}

void GuestSession::Handle(const TransportEvent& event) {
    if (event.kind == TransportEvent::Kind::Connected) {
        host.emplace(*transport, event.peer);
    } else if (event.kind == TransportEvent::Kind::Disconnected) {
        Log::Info("The host is gone or did not let this device in");
        // A packet that arrives before the connection, or that cannot be unpacked, ends the
        // session just as a disconnect does.
        manager.Shutdown();
    } else if (const auto messages = host ? host->Unpack(event.packet) : std::nullopt) {
        waiting.assign(messages->begin(), messages->end());
    } else {
        manager.Shutdown();
    }
}

// What follows a scene change is meant for the new scene, and waits for it.
void GuestSession::ReadWaitingMessages() {
    while (open && !Scenes::IsLoading() && !waiting.empty()) {
        // Reader only views the bytes, so the message is moved into a local that outlives the
        // handler.
        const Bytes message = std::move(waiting.front());
        waiting.pop_front();
        Reader reader(message);
        ReadMessage(reader);
    }
}

void GuestSession::ReadMessage(Reader& reader) {
    const auto kind = reader.Read<MessageKind>();
    switch (kind) {
        case MessageKind::Scene: ReadScene(reader); break;
        case MessageKind::SpawnSceneObject: ReadSceneObject(reader); break;
        case MessageKind::SpawnResource: ReadResource(reader); break;
        case MessageKind::Despawn: ReadDespawn(reader); break;
        case MessageKind::Delta: ReadDelta(reader); break;
        case MessageKind::Call:
        case MessageKind::Command:
            // The packets of several frames can arrive in one, and the server's copies had started.
            Static<World>().StartNew();
            return Deliver(kind, reader, Origin::Peer, kHostConnection);
    }
    if (!reader.Ok())
        Log::Warning("Dropped an unsound message of kind {} from the host", static_cast<int>(kind));
}

void GuestSession::ReadScene(Reader& reader) {
    const auto path = reader.Read<std::string>();
    if (reader.Require(reader.Done() && NetworkManager::IsScenePath(path))) manager.LoadSessionScene(path);
}

void GuestSession::ReadSceneObject(Reader& reader) {
    const NetId id = ReadNewId(reader);
    const std::uint64_t index = reader.ReadPacked();
    if (!reader.Require(index < sceneObjects.size())) return;
    // Taking the reference out of the list lets each scene object be adopted once. A repeated
    // index finds null and changes nothing, as does an object that is already gone.
    if (Object* object = std::exchange(sceneObjects[index], nullptr).Get()) Adopt(id, *object, false, reader);
}

void GuestSession::ReadResource(Reader& reader) {
    const NetId id = ReadNewId(reader);
    const auto name = reader.Read<std::string>();
    const auto position = reader.Read<Vec2>();
    const auto ownedHere = reader.Read<bool>();
    const Template* furnish = Resources::Find(name);
    // Since Require also fails on an earlier error, this one check covers the id, the name and the
    // flag before anything is created.
    if (!reader.Require(furnish && PlayArea().Contains(position))) return;

    // A resource that is not networked must not even wake.
    const auto furnishIfNetworked = [&](Object& object) {
        object.name = name;
        (*furnish)(object);
        if (!reader.Require(object.Get<NetworkBehaviour>() != nullptr)) object.SetActive(false);
    };
    Object& object = Object::Instantiate(furnishIfNetworked, position);
    if (reader.Ok()) {
        Adopt(id, object, ownedHere, reader);
    } else {
        object.Destroy();
    }
}

void GuestSession::ReadDespawn(Reader& reader) {
    const NetId id = ReadNetId(reader);
    if (!reader.Require(reader.Done())) return;
    // The entry leaves the table before its object is destroyed. An unknown id, or one despawned
    // twice, yields an empty node and is ignored.
    const auto entry = objects.extract(id);
    if (entry && entry.mapped().object) entry.mapped().object->Destroy();
}

void GuestSession::ReadDelta(Reader& reader) {
    NetworkBehaviour* behaviour = ReadBehaviour(reader);
    if (!behaviour) return;
    Log::Guard(behaviour->Owner().name, [&] { behaviour->ReadDelta(reader); });
    // Leftover bytes make the message unsound too, but what the behaviour has already taken from
    // it is not undone here.
    reader.Require(reader.Done());
}

NetId GuestSession::ReadNewId(Reader& reader) const {
    const NetId id = ReadNetId(reader);
    // Ids must rise, so one that was used before is refused. The id is returned even then, and
    // callers rely on their next Require to stop.
    reader.Require(id > lastId && objects.size() < kMaxObjects);
    return id;
}

// From the first unsound value on, the fields stay as the scene or the resource set them.
void GuestSession::Adopt(NetId id, Object& object, bool ownedHere, Reader& state) {
    const NetworkObject& entry = Attach(id, object, ownedHere);
    for (const Ref<NetworkBehaviour>& behaviour : entry.behaviours) {
        Log::Guard(object.name, [&] { behaviour->ReadState(state); });
    }
    state.Require(state.Done());
    // Starting comes last so that the object starts with the host's state rather than its
    // defaults. It happens even if that state was unsound.
    StartOnDevice(entry);
}

}  // namespace frostrow
