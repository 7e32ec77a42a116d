/*
 * Builds the local services as one shared instance and hands the game-facing ones to Services.
 */
#include "local/LocalServices.h"

#include "platform/core/Global.h"
#include "platform/scene/App.h"
#include "platform/services/Services.h"

namespace ql {

void LocalServices::Install() {
    LocalServices& local = Current();
    Services::Install(
        {local.backEnd, local.games, local.store, local.videos, local.placements, local.analytics, local.debugPanel});
}

LocalServices& LocalServices::Current() {
    return Global<LocalServices>();
}

// The other members follow from their initialisers in the header, after the database that several
// of them use.
LocalServices::LocalServices() : database(App::ProfileFolder() / "account.db") {}

}  // namespace ql
