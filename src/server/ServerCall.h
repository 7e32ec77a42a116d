#pragma once

#include <string>
#include <vector>

#include "platform/services/BackEnd.h"
#include "server/Reply.h"

namespace ql {

/// One call of a server function: what is sent, what the player sees meanwhile, and what each answer leads to.
/// A negative code that it doesn't list is a failure too; any other code is a success.
struct ServerCall {
    /// What keeps the player waiting: the busy overlay, the input blocker that the caller has raised, or nothing.
    enum class Cover { Busy, Blocker, None };
    /// A reply without a result is told to the player, is an error, or doesn't matter.
    enum class NoResult { Tell, Throw, Accept };

    std::string function;
    Reply::Json arguments;
    Cover cover = Cover::Busy;
    NoResult noResult = NoResult::Tell;
    std::string codeKey = "error";
    bool codeRequired = true;
    /// The text keys of the codes "-1", "-2" and so on. An empty one leaves that code to `onSuccess`.
    std::vector<std::string> refusals;
    /// The refusals are texts to show as they stand.
    bool fixedTexts = false;
    /// When set, only "0" is a success, and every other code shows this key's text.
    std::string strictRefusal;

    Callback<const Reply&> onSuccess;
    /// Runs before a refusal's popup opens, with its code.
    Callback<const std::string&> onRefused;
    /// Runs once on a refusal, on a reply without a result, and whenever else the blocker has to be lifted.
    Action onFailed;
    /// Without it a request that gets lost ends in its cover's time-out.
    BackEnd::OnError onTransportFailure;
};

void Send(ServerCall call);

}  // namespace ql
