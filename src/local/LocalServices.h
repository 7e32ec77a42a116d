#pragma once

#include "local/Courier.h"
#include "local/LocalAnalytics.h"
#include "local/LocalDebugPanel.h"
#include "local/LocalGamesService.h"
#include "local/LocalStore.h"
#include "local/LocalVideos.h"
#include "local/backend/Catalogue.h"
#include "local/backend/LocalBackEnd.h"
#include "platform/storage/Database.h"

namespace ql {

/// All that answers the game's outside services on this machine. It lasts as long as the `App`.
///
/// Tests and the workbench prepare an account, or arrange a fault, before the game signs in:
///
///     LocalServices& services = LocalServices::Current();
///     services.backEnd.EditAccount([](Account& account) { account.agreed = true; account.gems = 900; });
///     services.courier.Arrange("EndGame", {.kind = Fault::Kind::LoseReply});
struct LocalServices {
    /// Call it before the first frame. Throws `StorageError` when the profile's account can't be used.
    static void Install();
    static LocalServices& Current();

    LocalServices();
    LocalServices(const LocalServices&) = delete;

    Database database;
    Catalogue catalogue = Catalogue::Load();
    Courier courier;
    PurchaseLedger purchases{database};
    LocalGamesService games{database, courier};
    LocalBackEnd backEnd{{database, catalogue, purchases, games, courier}};
    LocalStore store{catalogue, purchases, courier};
    LocalVideoService videos{courier};
    LocalPlacementService placements{courier};
    LocalAnalytics analytics;
    LocalDebugPanel debugPanel;
};

}  // namespace ql
