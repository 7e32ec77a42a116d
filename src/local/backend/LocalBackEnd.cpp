/*
 * Answers the client's requests from the local database and catalogue. Requests with a callback go
 * through the courier, which is given the work to do and a handler for faults; the work yields an
 * action that delivers the result. Most pass through `Serve`, which demands a sign-in first.
 * Whatever touches the account goes through `EditAccount`, which loads, updates and saves it in
 * one transaction. Named server functions are looked up in a table and run inside such an edit.
 */
#include "local/backend/LocalBackEnd.h"

#include "local/Courier.h"
#include "local/LocalGamesService.h"
#include "local/backend/Functions.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Database.h"
#include "platform/ui/text/Localization.h"

namespace ql {
namespace {

using namespace backend;

// The keys are the names that calls arrive with, and several differ from the function's own name.
// The lambdas fix the box, since an entry can take nothing but the request.
const std::map<std::string, Json (*)(Request&)> kFunctions = {
    {"StartGame", StartGame},
    {"Get_InGameData", GetInGameData},
    {"Reincarnation", Reincarnation},
    {"EndGame", EndGame},
    {"GetUserReadOnlyData", GetUserReadOnlyData},
    {"SetUserReadOnlyData", SetUserReadOnlyData},
    {"Agree", Agree},
    {"SelectPC", SelectPC},
    {"Get_Attendance", GetAttendance},
    {"ChapterStageReward", backend::ChapterStageReward},
    {"Coupon", backend::Coupon},
    {"SkillLevelUp", SkillLevelUp},
    {"PSkillLevelUp", PassiveSkillLevelUp},
    {"BuyItem_byGem", OpenBoxWithGems},
    {"BuyItem_byKey1", [](Request& request) { return OpenBoxWithKey(request, kHeroBox); }},
    {"BuyItem_byKey2", [](Request& request) { return OpenBoxWithKey(request, kLegendBox); }},
    {"ViewADBox_Hero", [](Request& request) { return OpenFreeBox(request, kHeroBox); }},
    {"ViewADBox_Legend", [](Request& request) { return OpenFreeBox(request, kLegendBox); }},
    {"Del_Item", DeleteItem},
    {"CombineItem", CombineItem},
    {"ItemLevelUp", ItemLevelUp},
    {"BuyGO", BuyGold},
    {"BuyEN", backend::BuyEnergy},
    {"ViewAD", ViewEnergyVideo},
    {"BuyPC", BuyPC},
    {"NYEvent", NewYearExchange},
    {"BuyCheck_InAppItem", CheckPackage},
    {"Update_PKItem_AD", ClaimVideoPack},
    {"Update_InAppItem", DeliverGems},
    {"Update_PKItem", DeliverPackage},
    {"Update_ARItem", DeliverAdRemover},
};

constexpr const char* kUnavailable = "The service is unavailable";

// The action owns copies of the callback and the texts, so it can run after the caller's variables
// are gone.
Action Failure(BackEnd::OnError onError, std::string request, std::string message) {
    return [onError, error = ServiceError{std::move(request), std::move(message)}] { onError(error); };
}

Inventory InventoryOf(const Account& account, DateTime now) {
    // With full energy the next point is "now", so that the client asks again as soon as some is spent.
    const bool full = account.energy >= MyValue::MaxEnergy;
    const RechargeRecord recharge{.maximum = MyValue::MaxEnergy,
                                  .nextPoint = full ? now : account.energyChargedAt + kEnergyInterval,
                                  .secondsPerPoint = std::chrono::seconds(kEnergyInterval).count()};
    // The recharge record shares the key "EN" with the energy that `Currencies` writes; the two
    // must stay the same for the client to match them.
    Inventory inventory{.currencies = Currencies(account).get<CurrencyMap>(), .recharge = {{"EN", recharge}}};
    for (const OwnedItem& item : account.items) {
        inventory.items.push_back({.itemClass = "Item",
                                   .itemId = EnumName(item.type),
                                   .customData = {{"Seq", std::to_string(item.seq)},
                                                  {"eGrade", EnumName(item.grade)},
                                                  {"Level", std::to_string(item.level)}}});
    }
    return inventory;
}

}  // namespace

LocalBackEnd::LocalBackEnd(const Parts& parts) : parts_(parts), store_(parts.database), random_(Random::Play().Bits()) {
    // A damaged account is refused now, with a message, and not halfway through the sign-in.
    store_.Load();
}

// Goes through `EditAccount`, so even a read may create the account, and it saves what `CatchUp`
// changed.
Account LocalBackEnd::ReadAccount() {
    Account copy;
    EditAccount([&copy](const Account& account) { copy = account; });
    return copy;
}

// Loads the account afresh each time and keeps no copy in memory, so a reference to it must not
// outlive `edit`. The account is brought up to date before `edit` sees it. If `edit` throws,
// `Save` is skipped and the stored account stays as it was.
void LocalBackEnd::EditAccount(const std::function<void(Account&)>& edit) {
    parts_.database.Transaction([&] {
        const DateTime now = Time::UtcNow();
        std::optional<Account> account = store_.Load();
        if (!account) account = Account::Create(parts_.catalogue, now);
        account->CatchUp(parts_.catalogue, now);
        edit(*account);
        store_.Save(*account);
    });
}

template <class T, class Work>
void LocalBackEnd::Serve(const std::string& request, Work work, OnResult<T> onResult, OnError onError) {
    // Captures by reference, so it must run before `Send` returns. The action that it gives back
    // holds copies and may run later.
    const auto serve = [&]() -> Action {
        if (!signedIn_) return Failure(onError, request, "Not signed in");
        // `work` runs here, while the action is being built, and not when the action is called.
        // Its changes to the account are therefore stored even if the result isn't delivered.
        return [onResult, result = T(work())] { onResult(result); };
    };
    parts_.courier.Send(request, serve, [=](const Fault& fault) {
        // Only a function's result can stand for a garbled reply, which is passed on as if it had
        // arrived, for the caller to parse. For the other types each fault is reported as an
        // error.
        if constexpr (std::is_same_v<T, FunctionResult>) {
            if (fault.kind == Fault::Kind::Garble) return onResult(fault.reply);
        }
        onError({request, kUnavailable});
    });
}

// Doesn't use `Serve`, which would refuse a client that isn't signed in yet.
void LocalBackEnd::SignIn(const SignInRequest& request, OnResult<SignedInAccount> onResult, OnError onError) {
    const auto serve = [&]() -> Action {
        if (request.titleId != TitleId()) return Failure(onError, "SignIn", "Unknown title");
        if (!parts_.games.Issued(request.serverCode)) return Failure(onError, "SignIn", "Invalid server code");
        // Asks the store directly, because `ReadAccount` would create the missing account.
        if (!request.createAccount && !store_.Load()) return Failure(onError, "SignIn", "No such account");
        const Account account = ReadAccount();
        // Set last, so that a failed check or an exception from reading the account doesn't sign
        // the client in.
        signedIn_ = true;
        return [onResult, result = SignedInAccount{account.id, account.isNew}] { onResult(result); };
    };
    parts_.courier.Send("SignIn", serve, [onError](const Fault&) { onError({"SignIn", kUnavailable}); });
}

void LocalBackEnd::SetDisplayName(const std::string& name) {
    // Ignored without a word when signed out: there is no callback to report to, and the change
    // doesn't pass through the courier.
    if (signedIn_) EditAccount([&name](Account& account) { account.displayName = name; });
}

void LocalBackEnd::ReadTitleData(OnResult<TitleData> onResult, OnError onError) {
    const auto read = [&catalogue = parts_.catalogue] {
        return TitleData{{"ServerStatus", catalogue.status}, {"Version", Json(catalogue.versions).dump()}};
    };
    Serve<TitleData>("ReadTitleData", read, onResult, onError);
}

void LocalBackEnd::ReadTime(OnResult<DateTime> onResult, OnError onError) {
    Serve<DateTime>("ReadTime", &Time::UtcNow, onResult, onError);
}

void LocalBackEnd::ReadInventory(OnResult<Inventory> onResult, OnError onError) {
    const auto read = [this] {
        Inventory inventory;
        EditAccount([&inventory](Account& account) {
            // Sign-in reports `isNew` as stored, so an account counts as new at each sign-in until
            // its inventory is first read.
            account.isNew = false;
            inventory = InventoryOf(account, Time::UtcNow());
        });
        return inventory;
    };
    Serve<Inventory>("ReadInventory", read, onResult, onError);
}

void LocalBackEnd::ReadNews(OnResult<std::vector<NewsItem>> onResult, OnError onError) {
    const auto read = [this] {
        // Works on a copy, so the catalogue keeps its text keys and each request translates them
        // anew.
        std::vector<NewsItem> news = parts_.catalogue.news;
        for (NewsItem& item : news) {
            item.title = Localize(item.title);
            item.body = Localize(item.body);
        }
        return news;
    };
    Serve<std::vector<NewsItem>>("ReadNews", read, onResult, onError);
}

void LocalBackEnd::ReadLeaderboard(const LeaderboardQuery& query, OnResult<LeaderboardPage> onResult, OnError onError) {
    const auto read = [&] {
        const Account account = ReadAccount();
        LeaderboardPage page;
        // The board holds just this account, in first place. A page that starts further down, or
        // has no room for an entry, is therefore empty.
        if (query.start > 0 || query.maxEntries < 1) return page;
        for (const auto& [chapter, time] : account.clearTimes) {
            // The statistic's name selects the chapter: "Chapter 3" finds the clear time stored
            // under 3. A chapter without a time gives an empty page.
            if (query.statistic != "Chapter " + std::to_string(chapter)) continue;
            page.push_back({.displayName = account.displayName, .accountId = account.id, .position = 0, .value = time});
        }
        return page;
    };
    Serve<LeaderboardPage>("ReadLeaderboard", read, onResult, onError);
}

void LocalBackEnd::Call(const FunctionCall& call, OnResult<FunctionResult> onResult, OnError onError) {
    const auto run = [&] { return RunFunction(call); };
    Serve<FunctionResult>(call.name, run, onResult, onError);
}

// A refusal becomes an ordinary reply with its code as text, so the client gets it through
// `onResult` and not `onError`. Other exceptions pass through.
std::string LocalBackEnd::RunFunction(const FunctionCall& call) {
    if (call.recordEvent) Log::Info("back end: {}", call.name);
    try {
        // An unknown name is refused like any other forbidden call, with `kNotAllowed`, before the
        // account is loaded.
        Require(kFunctions.contains(call.name));
        std::string reply;
        EditAccount([&](Account& account) {
            Request request{Arguments(call.arguments), account, parts_.catalogue,
                            parts_.purchases,          random_, Time::UtcNow()};
            // The reply is turned into text inside the edit, so it is complete before the account
            // is saved.
            reply = kFunctions.at(call.name)(request).dump();
        });
        return reply;
    } catch (const Refusal& refusal) {
        Log::Info("back end: {} refused with {}", call.name, refusal.code);
        return Json{{call.name == "CombineItem" ? "res" : "error", std::to_string(refusal.code)}}.dump();
    }
}

}  // namespace ql
