#pragma once

#include <functional>
#include <span>
#include <string>

#include "workbench/Accounts.h"

namespace ql {

class Driver;

/// A walk through some of the game's screens. Between them, the tours see every page, popup and screen of a run. They
/// go by touch, but for the short cuts into a run and through its fights.
struct Tour {
    /// Is called with the name of each screen, once that has settled.
    using Visit = std::function<void(const std::string& screen)>;

    static std::span<const Tour> All();

    /// The game must stand before its first frame, with the tour's `account`. Throws when a button is out of reach.
    void Walk(Driver& driver, const Visit& visit) const;

    class Walker;

    const char* name;
    AccountKind account;
    void (Walker::*route)();
};

}  // namespace ql
