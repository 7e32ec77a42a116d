#pragma once

#include <functional>

#include "local/backend/AccountStore.h"
#include "platform/core/Random.h"
#include "platform/services/BackEnd.h"

namespace ql {

class Courier;
class LocalGamesService;
class PurchaseLedger;

/// The back end, inside the process: the authority on the profile's one account.
class LocalBackEnd : public BackEnd {
public:
    struct Parts {
        Database& database;
        const Catalogue& catalogue;
        PurchaseLedger& purchases;
        const LocalGamesService& games;
        Courier& courier;
    };

    explicit LocalBackEnd(const Parts& parts);

    /// The account as it stands now. These two create it when there is none yet.
    Account ReadAccount();
    void EditAccount(const std::function<void(Account&)>& edit);

    std::string TitleId() const override { return "quiverlight"; }
    void ForgetCredentials() override { signedIn_ = false; }
    void SignIn(const SignInRequest& request, OnResult<SignedInAccount> onResult, OnError onError) override;
    void SetDisplayName(const std::string& name) override;
    void ReadTitleData(OnResult<TitleData> onResult, OnError onError) override;
    void ReadTime(OnResult<DateTime> onResult, OnError onError) override;
    void ReadInventory(OnResult<Inventory> onResult, OnError onError) override;
    void ReadNews(OnResult<std::vector<NewsItem>> onResult, OnError onError) override;
    void ReadLeaderboard(const LeaderboardQuery& query, OnResult<LeaderboardPage> onResult, OnError onError) override;
    void Call(const FunctionCall& call, OnResult<FunctionResult> onResult, OnError onError) override;

private:
    /// Sends a request that only a signed-in client may make.
    template <class T, class Work>
    void Serve(const std::string& request, Work work, OnResult<T> onResult, OnError onError);
    std::string RunFunction(const FunctionCall& call);

    Parts parts_;
    AccountStore store_;
    Random random_;
    bool signedIn_ = false;
};

}  // namespace ql
