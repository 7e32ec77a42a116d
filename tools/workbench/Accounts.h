#pragma once

#include "platform/core/Enum.h"

namespace ql {

struct Account;

/// Accounts to begin with. `Fresh` is a new player's, which goes straight into a first run. `Lobby` has accepted the
/// terms and done no more. `Rich` has every chapter open, a high level, plenty of everything and a bag of items.
/// `Hoarder` is as rich, with a bag that holds no more.
QL_ENUM(AccountKind, Fresh, Lobby, Rich, Hoarder);

void Furnish(Account& account, AccountKind kind);

}  // namespace ql
