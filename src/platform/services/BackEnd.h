#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Clock.h"

namespace ql {

/// Why a request did not reach the back end, or was turned away before any function ran.
struct ServiceError {
    std::string request;
    std::string message;

    std::string Report() const { return request + ": " + message; }
};

struct SignInRequest {
    std::string titleId;
    std::string serverCode;
    bool createAccount = false;
};

struct SignedInAccount {
    std::string accountId;
    bool newlyCreated = false;
};

using TitleData = std::map<std::string, std::string>;
using CurrencyMap = std::map<std::string, int>;

/// How a currency refills by itself.
struct RechargeRecord {
    int maximum = 0;
    DateTime nextPoint;
    int secondsPerPoint = 0;
};

struct InventoryItem {
    std::string itemClass;
    std::string itemId;
    std::map<std::string, std::string> customData;
};

struct Inventory {
    CurrencyMap currencies;
    std::map<std::string, RechargeRecord> recharge;
    std::vector<InventoryItem> items;
};

struct NewsItem {
    std::string NewsId;
    std::string title;
    std::string body;
    DateTime timestamp;
};

struct LeaderboardEntry {
    std::string displayName;
    std::string accountId;
    int position = 0;
    int value = 0;
};

using LeaderboardPage = std::vector<LeaderboardEntry>;

struct LeaderboardQuery {
    std::string statistic;
    int start = 0;
    int maxEntries = 0;
};

struct FunctionCall {
    std::string name;
    /// A JSON object, or empty for a function without arguments.
    std::string arguments;
    bool recordEvent = false;
};

/// A server function's result as JSON text, when it returned one.
using FunctionResult = std::optional<std::string>;

/// The service that holds the account. Every answer arrives on the main thread, in a later frame, or never.
class BackEnd {
public:
    template <class T>
    using OnResult = Callback<const T&>;
    using OnError = Callback<const ServiceError&>;

    virtual ~BackEnd() = default;

    virtual std::string TitleId() const = 0;
    virtual void ForgetCredentials() = 0;
    virtual void SignIn(const SignInRequest& request, OnResult<SignedInAccount> onResult, OnError onError) = 0;
    virtual void SetDisplayName(const std::string& name) = 0;

    virtual void ReadTitleData(OnResult<TitleData> onResult, OnError onError) = 0;
    virtual void ReadTime(OnResult<DateTime> onResult, OnError onError) = 0;
    virtual void ReadInventory(OnResult<Inventory> onResult, OnError onError) = 0;
    virtual void ReadNews(OnResult<std::vector<NewsItem>> onResult, OnError onError) = 0;
    virtual void ReadLeaderboard(const LeaderboardQuery& query, OnResult<LeaderboardPage> onResult,
                                 OnError onError) = 0;

    virtual void Call(const FunctionCall& call, OnResult<FunctionResult> onResult, OnError onError) = 0;
};

}  // namespace ql
