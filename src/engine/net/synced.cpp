/*
 * Numbers a behaviour's synced fields as they are constructed, and marks the changed ones in its
 * dirtyMask on the server.
 */
#include "engine/net/synced.h"

namespace frostrow {

SyncedField::SyncedField(NetworkBehaviour* owner, std::type_index declaringClass)
    : owner(*owner), declaringClass(declaringClass) {
    const SyncedField* previous = owner->fields.empty() ? nullptr : owner->fields.back();
    // Three fields of one class get 1, 2 and 4.
    if (previous && previous->declaringClass == declaringClass) bit = previous->bit << 1;
    owner->fields.push_back(this);
}

bool SyncedField::Publish() {
    if (owner.netId == 0 || !owner.IsServer()) return false;
    owner.dirtyMask |= bit;
    return true;
}

}  // namespace frostrow
