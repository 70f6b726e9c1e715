/*
 * Registers each operation with its component and sends it. BeginSending hands out a writer on the
 * operation's own buffer, the caller writes the arguments, and FinishSending either gives the
 * buffer to the session or drops it.
 */
#include "engine/net/remote.h"

#include <stdexcept>

#include "engine/net/network_manager.h"
#include "engine/net/session.h"
#include "engine/scene/log.h"

namespace frostrow {

RemoteOperation::RemoteOperation(NetworkBehaviour* owner, Kind kind, std::string_view className,
                                 std::string_view name, SentBy sentBy)
    : kind(kind), name(name), id(OperationId(className, name)), sentBy(sentBy), owner(*owner) {
    // The identifier is derived from the names, and FindOperation goes by it alone. Two operations
    // sharing one on the same component could not be told apart, so this throws.
    if (const RemoteOperation* holder = owner->FindOperation(id)) {
        throw std::logic_error(fmt::format("{}.{} has the identifier of {}", className, name, holder->name));
    }
    owner->operations.push_back(this);
}

Writer RemoteOperation::BeginSending() {
    payload.clear();
    return Writer(payload);
}

void RemoteOperation::FinishSending(const Writer& arguments) {
    // A scene runs on to the end of the frame in which its session stopped.
    Session* session = NetworkManager::CurrentSession();
    if (!session) return;

    if (!arguments.Ok()) {
        Log::Error("{} was not sent: a text is too long", name);
    } else if (owner.netId == 0) {
        Log::Warning("{} was not sent: its object is not spawned", name);
    } else if (kind == Kind::Call && !session->IsServer()) {
        Log::Error("RPC {} was not sent: this is not the server", name);
    } else if (kind == Kind::Command && sentBy == SentBy::Owner && !owner.HasAuthority()) {
        // Commands marked SentBy::AnyCopy skip this test and need only a spawned object.
        Log::Warning("Command {} was not sent: this device does not own the object", name);
    } else {
        session->SendOperation(owner.Address(), *this, payload);
    }
}

}  // namespace frostrow
