/*
 * Sends one server function and sorts its answer into success, refusal, no result or a lost
 * request. The result, the failure and the time-out share one PendingCall and so see the same
 * flags: answered_ silences a time-out after an answer, and unwound_ keeps the clean-up to one
 * run. A successful call skips that clean-up, so lifting the blocker is then up to the caller.
 */
#include "server/ServerCall.h"

#include <memory>

#include "framework/Single.h"
#include "framework/screens/DontTouch.h"
#include "framework/screens/NetLoading.h"
#include "framework/screens/PopupManager.h"
#include "platform/services/Services.h"
#include "platform/ui/text/Localization.h"
#include "server/Notices.h"

namespace ql {
namespace {

using Cover = ServerCall::Cover;
using NoResult = ServerCall::NoResult;

/// A call on its way. A reply that comes after the call was given up still counts, since the server has acted.
class PendingCall {
public:
    explicit PendingCall(ServerCall call) : call_(std::move(call)) {}

    void OnResult(const FunctionResult& result) {
        answered_ = true;
        // Lowered before the handlers run, so a handler that sends the next call can raise it
        // again.
        if (call_.cover == Cover::Busy) SetBusy(false);
        try {
            result ? OnReply(Reply::FromText(*result)) : OnNoResult();
        } catch (...) {
            // An error while reading the reply would otherwise leave the blocker up.
            Unwind();
            throw;
        }
    }

    void OnTransportFailure(const ServiceError& error) {
        call_.onTransportFailure(error);
        if (call_.cover == Cover::Blocker) GiveUp();
    }

    void GiveUp() {
        // Marks the call as answered, so a lost request and the time-out after it tell the player
        // once.
        if (!std::exchange(answered_, true)) Fail(Localize("CheckInternetStatus"));
    }

private:
    void OnNoResult() {
        switch (call_.noResult) {
            case NoResult::Tell: return Fail(Localize("CommonErrorMsg"));
            case NoResult::Throw: throw std::invalid_argument('"' + call_.function + "\" gave no result");
            // The object has no keys, so an onSuccess that accepts this must not read required
            // members.
            case NoResult::Accept: return call_.onSuccess(Reply(Reply::Json::object()));
        }
    }

    void OnReply(const Reply& reply) {
        // An optional code that is missing counts as "0"; a required one throws in Text.
        const std::string code = call_.codeRequired || reply.Has(call_.codeKey) ? reply.Text(call_.codeKey) : "0";
        const std::optional<std::string> refusal = RefusalText(code);
        if (!refusal) return call_.onSuccess(reply);
        call_.onRefused(code);
        Fail(*refusal);
    }

    /// Nothing for a code of success.
    std::optional<std::string> RefusalText(const std::string& code) const {
        if (!call_.strictRefusal.empty() && code != "0") return Localize(call_.strictRefusal);
        // Outside strict calls, a code that isn't a number counts as 0 and so as a success.
        const auto number = TryParse<std::int64_t>(code).value_or(0);
        if (number >= 0) return std::nullopt;
        // With two refusals listed, "-2" takes the second and "-3" gets the common text. Checking
        // the range first also keeps the negation below from overflowing.
        if (number < -std::ssize(call_.refusals)) return Localize("CommonErrorMsg");
        const std::string& listed = call_.refusals.at(-number - 1);
        if (listed.empty()) return std::nullopt;
        return call_.fixedTexts ? listed : Localize(listed);
    }

    void Fail(const std::string& message) {
        Unwind();
        ShowPopup(message);
    }

    void Unwind() {
        // A refusal that arrives after the time-out comes here again, and onFailed must not run
        // twice.
        if (std::exchange(unwound_, true)) return;
        if (call_.cover == Cover::Blocker) DontTouch::Instance()->Set(false);
        call_.onFailed();
    }

    ServerCall call_;
    bool answered_ = false;
    bool unwound_ = false;
};

}  // namespace

void Send(ServerCall call) {
    // What the player typed may not be valid UTF-8.
    const FunctionCall request{
        .name = call.function,
        .arguments =
            call.arguments.is_null() ? "" : call.arguments.dump(-1, ' ', false, Reply::Json::error_handler_t::replace),
        .recordEvent = true};
    const Cover cover = call.cover;
    const auto pending = std::make_shared<PendingCall>(std::move(call));
    if (cover == Cover::Busy) SetBusy(true);
    if (cover == Cover::Blocker) {
        // The timer isn't cancelled by an answer; GiveUp then finds answered_ set and does
        // nothing.
        Single::Coroutine()->WaitTime([pending] { pending->GiveUp(); }, NetLoading::kPatienceSeconds);
    }
    Services::Current().backEnd.Call(
        request, [pending](const FunctionResult& result) { pending->OnResult(result); },
        [pending](const ServiceError& error) { pending->OnTransportFailure(error); });
}

}  // namespace ql
