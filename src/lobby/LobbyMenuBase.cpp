/*
 * Exposes the pages' shared lock field, which Lobby::ClearLocks switches off.
 */
#include "lobby/LobbyMenuBase.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(LobbyMenuBase);

void LobbyMenuBase::Describe(Members& members) {
    QL_FIELDS(go_Lock);
}

}  // namespace ql
