/*
 * Holds what the host's and the guest's side have in common, built around a table from network ids
 * to objects. Attach enters an object there and numbers its behaviours, and StartOnDevice then
 * runs their start callbacks. An outgoing operation is written as an address and its arguments,
 * and Deliver looks that address up in the same table before it runs anything. The table's
 * references turn null when an object goes, so code that walks it checks them, and SurveyScene
 * clears the dead entries out.
 */
#include "engine/net/session.h"

#include <utility>

#include "engine/scene/log.h"

namespace frostrow {
namespace {

// The order matters: Attach makes a behaviour's position in this list its index on the wire, so
// both ends need the same networked components in the same order.
std::vector<Ref<NetworkBehaviour>> BehavioursOn(const Object& object) {
    std::vector<Ref<NetworkBehaviour>> behaviours;
    for (const auto& component : object.Components()) {
        if (auto* behaviour = dynamic_cast<NetworkBehaviour*>(component.get()))
            behaviours.emplace_back(behaviour);
    }
    return behaviours;
}

MessageKind MessageKindOf(const RemoteOperation& operation) {
    return operation.kind == RemoteOperation::Kind::Call ? MessageKind::Call : MessageKind::Command;
}

}  // namespace

void Link::Queue(ByteView message) {
    // This reader only peeks at the kind; the message is packed whole.
    const auto kind = Reader(message).Read<MessageKind>();
    const bool operation = kind == MessageKind::Call || kind == MessageKind::Command;
    packer.Add(message, operation ? Packer::Repeats::Likely : Packer::Repeats::Unlikely);
}

void Link::Flush() {
    for (const Bytes& packet : packer.TakePackets()) transport.Send(peer, packet);
}

std::optional<std::vector<Bytes>> Link::Unpack(ByteView packet) {
    auto messages = unpacker.Unpack(packet);
    if (!messages) Log::Warning("Dropped a peer that sent a malformed packet");
    return messages;
}

void Session::Close() {
    // Cleared first, so that a StartOnDevice whose callback closes the session tells no further
    // behaviour.
    open = false;
    if (transport) transport->Close();
    for (const auto& [id, entry] : objects) {
        if (entry.object && entry.object->IsLasting()) entry.object->Destroy();
    }
}

std::vector<Ref<Object>> Session::SurveyScene() {
    std::erase_if(objects, [](const auto& entry) { return !entry.second.object; });
    const auto* area = Find<NetworkPlayArea>();
    playArea = area ? area->bounds : Rect{};

    std::vector<Ref<Object>> found;
    for (const Object* root : RootObjects()) {
        if (root->IsLasting()) continue;
        for (const NetworkBehaviour* behaviour : root->GetAll<NetworkBehaviour>()) {
            Object& object = behaviour->Owner();
            // An object with several networked behaviours comes up once for each, and only its
            // first one lists it.
            if (!behaviour->IsSpawned() && object.Get<NetworkBehaviour>() == behaviour)
                found.emplace_back(object);
        }
    }
    return found;
}

Session::NetworkObject& Session::Attach(NetId id, Object& object, bool ownedHere) {
    lastId = std::max(lastId, id);
    // This replaces the whole entry, so resource, sceneIndex and owner are at their defaults
    // afterwards and have to be set after this call.
    NetworkObject& entry = objects[id] = {object, BehavioursOn(object)};
    for (std::size_t index = 0; index < entry.behaviours.size(); ++index) {
        NetworkBehaviour& behaviour = *entry.behaviours[index];
        behaviour.netId = id;
        behaviour.indexOnObject = index;
        behaviour.ownedHere = ownedHere;
    }
    return entry;
}

void Session::StartOnDevice(const NetworkObject& entry) {
    const auto tell = [&](void (NetworkBehaviour::*callback)()) {
        for (const Ref<NetworkBehaviour>& behaviour : entry.behaviours) {
            // Tested before each callback, because an earlier one may have closed the session or
            // destroyed this behaviour.
            if (open && behaviour) Log::Guard(entry.object->name, [&] { (*behaviour.*callback)(); });
        }
    };
    // Every behaviour of the object hears OnStartServer before the first one hears OnStartClient.
    if (IsServer()) tell(&NetworkBehaviour::OnStartServer);
    tell(&NetworkBehaviour::OnStartClient);
}

void Session::RunNetworkFrame() {
    for (const auto& [id, entry] : objects) {
        for (const Ref<NetworkBehaviour>& behaviour : entry.behaviours) {
            if (behaviour && behaviour->IsRunning()) behaviour->OnNetworkFrame();
        }
    }
}

void Session::WriteAddress(Writer& writer, MessageKind kind, BehaviourAddress address) {
    writer.Write(kind);
    writer.WritePacked(address.object);
    writer.WritePacked(address.index);
}

void Session::WriteOperation(Writer& writer, BehaviourAddress target, const RemoteOperation& operation,
                             ByteView arguments) {
    WriteAddress(writer, MessageKindOf(operation), target);
    writer.WritePlain(static_cast<std::uint32_t>(operation.id), 4);
    writer.WriteBytes(arguments);
}

NetId Session::ReadNetId(Reader& reader) {
    const std::uint64_t id = reader.ReadPacked();
    // Zero is the id of an unspawned behaviour. An id too large for NetId fails the reader, as a
    // plain cast could turn it into the id of another object.
    return reader.Require(id != 0 && std::in_range<NetId>(id)) ? static_cast<NetId>(id) : 0;
}

NetworkBehaviour* Session::ReadBehaviour(Reader& reader) const {
    const NetId id = ReadNetId(reader);
    const std::uint64_t index = reader.ReadPacked();
    const auto entry = objects.find(id);
    // With lastId 7 and no entry for 5, id 5 is an object that has gone and gives null with a
    // sound reader, while id 9 was never attached here and fails it.
    if (!reader.Require(id <= lastId) || entry == objects.end()) return nullptr;

    const auto& behaviours = entry->second.behaviours;
    return reader.Require(index < behaviours.size()) ? behaviours[index].Get() : nullptr;
}

void Session::Deliver(MessageKind kind, Reader& reader, Origin origin, ConnectionId sender) {
    NetworkBehaviour* behaviour = ReadBehaviour(reader);
    if (!behaviour && reader.Ok()) return;
    const auto id = static_cast<std::int32_t>(reader.ReadPlain(4));
    RemoteOperation* operation = behaviour && reader.Ok() ? behaviour->FindOperation(id) : nullptr;

    const bool command = kind == MessageKind::Command;
    // The first test that matches drops the message. The id must name an operation of the kind
    // that the message claims, and an owner's command needs the owner as its sender. An object
    // without an owner matches no sender, because an empty optional equals no ConnectionId.
    if (!operation || MessageKindOf(*operation) != kind) {
        Log::Warning("Dropped the remote operation {}, which has no receiver", id);
    } else if (command && !IsServer()) {
        Log::Error("Command {} called on client.", operation->name);
    } else if (!command && IsServer() && origin == Origin::Peer) {
        Log::Error("RPC {} called on server.", operation->name);
    } else if (command && operation->sentBy == SentBy::Owner &&
               objects.at(behaviour->netId).owner != sender) {
        Log::Warning("Dropped the command {} from a device that does not own the object", operation->name);
    } else {
        Log::Guard(behaviour->Owner().name, [&] {
            if (!operation->Run(reader, origin))
                Log::Warning("Dropped {}: unsound arguments", operation->name);
        });
    }
}

}  // namespace frostrow
