#include "engine/net/network_behaviour.h"

#include "engine/net/network_manager.h"
#include "engine/net/remote.h"
#include "engine/net/session.h"
#include "engine/net/synced.h"

namespace frostrow {
namespace {

// A delta opens with the mask of the component's synchronised collections, and none has any.
constexpr std::uint64_t kNoCollections = 0;
// Every class that declares fields opens its block with the mask; its first field has this bit.
constexpr std::uint64_t kFirstBit = 1;

}  // namespace

bool NetworkBehaviour::IsServer() { return NetworkManager::ServerActive(); }

bool NetworkBehaviour::InPlayArea(float x, float y) {
    const Session* session = NetworkManager::CurrentSession();
    return session && session->PlayArea().Contains({x, y});
}

void NetworkBehaviour::WriteState(Writer& writer) const {
    for (const SyncedField* field : fields) field->Write(writer);
}

void NetworkBehaviour::ReadState(Reader& reader) {
    for (SyncedField* field : fields) field->Read(reader);
}

void NetworkBehaviour::WriteDelta(Writer& writer) const {
    writer.WritePacked(kNoCollections);
    for (const SyncedField* field : fields) {
        if (field->bit == kFirstBit) writer.WritePacked(dirtyMask);
        if (dirtyMask & field->bit) field->Write(writer);
    }
}

void NetworkBehaviour::ReadDelta(Reader& reader) {
    reader.Require(reader.ReadPacked() == kNoCollections);
    std::uint64_t mask = 0;
    for (SyncedField* field : fields) {
        if (field->bit == kFirstBit) mask = reader.ReadPacked();
        if (mask & field->bit) field->Read(reader);
    }
}

RemoteOperation* NetworkBehaviour::FindOperation(std::int32_t id) const {
    const auto found = std::ranges::find(operations, id, &RemoteOperation::id);
    return found == operations.end() ? nullptr : *found;
}

}  // namespace frostrow
