#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ChapterServerData.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/services/BackEnd.h"
#include "platform/services/Store.h"

namespace ql {

class Reply;
struct ChapterRewardData;
struct ShopData;

/// The game's one client of the back end, and the store's listener. It signs in, keeps the server's clock, and has
/// an operation for each server function. An operation shows its own refusals, and calls back only on success unless
/// it says otherwise.
class ServerInfo : public Component, public StoreListener {
public:
    using Json = nlohmann::ordered_json;
    using UserData = std::map<std::string, std::string>;

    static Ref<ServerInfo> Instance();
    /// The server's clock, in UTC. It is read once at sign-in, and then runs on real time.
    static DateTime ServerTime();
    /// Sends an analytics event, unless it repeats the last one.
    static void Send_CustomEvent(const std::string& name);

    bool IsLogin = false;
    /// The terms have been accepted.
    bool Agree = false;
    std::optional<SignedInAccount> m_Userinfo;
    /// What the current run may still drop.
    ChapterServerData m_ChapterServerData;
    std::vector<NewsItem> list_news;
    int NewYearEvent2019 = 0;

    // Signing in (ServerInfo.cpp)

    void Init();
    /// Whether the sign-in has begun a step that it can take again, should the answer never come.
    bool CanRetrySignIn() const { return unfinishedStep_ != nullptr; }
    void RetrySignIn();
    /// Opens this game's page in the store.
    static void Open_StorePage();
    void Save_InGameServerData(const Json& jsonData);
    void Update_Currency(const Json& o);
    /// Takes the currencies without refreshing the top bar.
    void Refresh_Currency(const Json& functionResult);
    void Update_EnergyRechargeInfo(Action act);
    /// Reads the whole account again, for when it is unknown what a call has done to it.
    void ReloadAccount(Action act);
    void Get_Leaderboard(int chapter, Callback<const LeaderboardPage&> act);

    // Server functions (ServerFunctions.cpp)

    void StartGame(Action act);
    /// Calls back with the run's time in milliseconds, or with 0 after a refusal. Safe to send again.
    void EndGame(const UserData& data, bool chapterclear, Callback<int> act);
    /// Calls back with the reply's "data": a string that holds the run's grant as JSON text.
    void Get_InGameData(Callback<const Json&> success);
    /// `useType` is 0 for a ticket, 1 for gems and 2 for a video.
    void Reincarnation(std::uint8_t useType, Action success, Action fail);
    void Send_Agree();
    void Update_UserReadOnlyData(const UserData& data, Action act);
    void SelectPC(int pcid, Action success);
    void BuyPC(int pcid, Action success);
    void Get_Attendance(bool ad, Callback<std::int64_t, eEquipType> act);
    void Update_ChapterStage(const ChapterRewardData& crd, Action act);
    void Send_Coupon(const std::string& coupon);
    void Send_NewYearEvent(Action fail = {});
    void Buy_Gold(int id, Vec3 startpos, Action act, int iCount);
    void Add_EN(const std::string& func, int amount, Action act);
    void Add_Item(const std::string& func, int gem, Callback<const Json&> act, Action fail = {});
    void BuyCheck_InAppItem(int id, Action act);
    void Update_InAppItem(int gem, Vec3 startpos, int iCount);
    void Update_PKItem(Action ref);
    void Update_PKItem_AD(Action act);
    void Update_ARItem(Action act);
    void Del_Item(std::int64_t seq, Action act);
    void ItemLevelUp(std::int64_t seq, Callback<std::uint8_t> act);
    /// The callers of these three have raised the input blocker. On any failure it is lifted, and `fail` runs.
    void Combine_Item(std::int64_t seq1, std::int64_t seq2, std::int64_t seq3, Callback<const Json&> act,
                      Action fail = {});
    void SkillLevelUp(Callback<eSkill> act, Action fail = {});
    void PassiveSkillLvUpgrade(Callback<eSkill> act, Action fail = {});

    // Store purchases (Purchases.cpp)

    void Init_InApp_Store();
    bool IsStoreController() const { return m_storeController != nullptr; }
    /// Nothing for a row that the store doesn't sell.
    std::optional<StoreProduct> Get_Product_byID(const ShopData& row) const;
    /// Once the product is paid for, `afterBuy` must call the server function that delivers it.
    void Buy_InAppProduct(const StoreProduct& product, Callback<bool> afterBuy);
    /// Delivers a purchase that arrived before the sign-in had ended.
    void Check_Retrieved();

    void OnInitializeFailed(StoreFailure reason) override;
    PurchaseState ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;
    void OnInitialized(StoreFront& controller) override;

private:
    using Step = void (ServerInfo::*)();

    void OnBackground(bool inBackground) override;
    Routine RecheckVersion();
    bool IsVersionExpired() const { return AppTime < ServerTime(); }

    void BeginStep(Step step);
    template <class T>
    Callback<const T&> InThisStep(Callback<const T&> handler);
    void FirstStep();
    void OnGamesSignIn(bool success, const std::string& message);
    void C2S_SocialLogin();
    void OnLogin(const SignedInAccount& account);
    void PassMaintenanceGate();
    void Check_Server(Action act);
    void OnTitleData(Action act, const TitleData& titleData);
    void Get_AllInfos();
    void Get_ServerTime(Callback<const DateTime&> act);
    void OnServerTime(const DateTime& time);
    void ReadUserData();
    void OnUserData(const Reply& data);
    void ReadInventory();
    void OnInventory(const Inventory& inventory);
    void ReadNews();
    void OnNews(const std::vector<NewsItem>& news);
    void CheckVersion();

    void DeliverPurchase();
    void DeliverByKind(const StoreProduct& product);
    /// `onSuccess`, followed by the confirmation of the purchase that is being delivered now, if there is one.
    Callback<const Reply&> Delivering(Callback<const Reply&> onSuccess) const;

    static inline Ref<ServerInfo> _ins;

    TitleData m_TitleData;
    /// The moment from which this version is refused.
    DateTime AppTime;
    StoreFront* m_storeController = nullptr;
    Callback<bool> Act_AfterBuy;
    std::optional<StorePurchase> m_PurchaseEventArgs;
    Step unfinishedStep_ = nullptr;
    int stepsBegun_ = 0;
};

}  // namespace ql
