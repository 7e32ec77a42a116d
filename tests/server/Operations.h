#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/ServerInfo.h"

namespace ql {

/// How the client calls one server function, with arguments that a `Rich` account can afford.
struct Operation {
    std::string function;
    /// `done` stands for its callback, if it takes one.
    std::function<void(ServerInfo&, Action done)> call;
    /// The text keys of "-1", "-2" and so on.
    std::vector<std::string> refusals;
    /// Its caller raises the input blocker, in place of the busy overlay.
    bool blocks = false;
    /// The shop row that must have been paid for.
    int purchase = 0;
};

/// All that keep the player waiting, which leaves out "EndGame" and "Agree".
const std::vector<Operation>& Operations();

}  // namespace ql
