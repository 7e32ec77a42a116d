/*
 * Describes server functions as ServerCalls: the arguments, the refusal texts by code, and what a
 * reply changes in the player's state before the caller's action runs. Totals in a reply replace
 * the stored numbers, while mere amounts are added through Rewards::CreditAndShow. Calls that
 * deliver a store purchase wrap their handler in Delivering, which confirms the purchase
 * afterwards. Handlers capture the caller's arguments by value, since the answer can come after
 * the method has returned.
 */
#include "data/RunSave.h"
#include "data/UserInfoManager.h"
#include "data/records/ChapterRewardData.h"
#include "platform/services/Services.h"
#include "server/AccountData.h"
#include "server/Notices.h"
#include "server/Rewards.h"
#include "server/ServerCall.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

using Cover = ServerCall::Cover;
using NoResult = ServerCall::NoResult;
using Json = ServerInfo::Json;

/// For a reply that has nothing to say but that it worked.
auto Just(Action act) {
    return [act](const Reply&) { act(); };
}

auto WithWholeReply(Callback<const Json&> act) {
    // The JSON lives as long as the reply, so `act` has to copy what it keeps.
    return [act](const Reply& reply) { act(reply.Whole()); };
}

void TakeCurrency(const Reply& reply) {
    ServerInfo::Instance()->Update_Currency(reply.At("Currency"));
}

Json RunReport(const ServerInfo::UserData& data, bool chapterclear) {
    const ChapterServerData& loot = UserInfoManager::Instance()->Get_GetItemInfo();
    Json report = {{"Data", data}, {"Gold", loot.GoldPerMob}};
    for (int kind = 0; kind < kScrollKinds; ++kind) report["Scroll" + std::to_string(kind)] = loot.arr_MaxScroll[kind];
    // Set up front, so a run without items sends an empty array instead of leaving the key out.
    report["Items"] = Json::array();
    for (const eEquipType item : loot.list_Item) report["Items"].push_back(EnumName(item));
    report["ChapterClear"] = chapterclear;
    report["UEditor"] = false;
    return report;
}

void TakeLoot(const Reply& reply) {
    UserInfoManager& user = *UserInfoManager::Instance();
    TakeCurrency(reply);
    user.m_UserInfoServerData.Set_UserExp(reply.Read("Exp"));
    // These are the server's totals, so they replace the counts and aren't added to them.
    user.dic_ScrollInfo = reply.Member("Scroll").Counts();
    // Null stands for no items. Otherwise each key is an item's seq and its value names the type:
    // the key "812" adds item 812.
    const Reply items = reply.MemberOrEmpty("Items");
    for (const std::string& seq : items.Keys()) {
        AddOwnedItem(Parse<std::int64_t>(seq), items.Name<eEquipType>(seq), eGrade::a01_Normal);
    }
}

void TakePackage(const Reply& reply) {
    static constexpr std::pair<const char*, eGoods> kGoods[] = {
        {"addgem", eGoods::a02_Money_GE}, {"addgold", eGoods::a01_Money_GO}, {"addreinc", eGoods::a07_Reincarnation},
        {"addkey1", eGoods::a03_Key1},    {"addkey2", eGoods::a04_Key2},     {"addscroll", eGoods::a13_ScrollAll}};
    // The keys tested with this must all be in the reply, where "0" means not included. With
    // "addgold" 500 and the other goods "0", the list gets one entry, of 500 gold.
    const auto holds = [&reply](const char* key) { return reply.Text(key) != "0"; };
    UserInfoManager& user = *UserInfoManager::Instance();
    Rewards rewards;
    if (holds("item")) {
        rewards.epicItem = reply.Name<eEquipType>("item");
        AddOwnedItem(reply.Read<std::int64_t>("seq"), *rewards.epicItem, eGrade::a04_Epic);
    }
    user.Pakage = reply.Read("pakage");
    for (const auto& [key, kind] : kGoods) {
        if (holds(key)) rewards.goods.push_back({kind, reply.Read(key)});
    }
    // The reply names amounts and not totals, so they have to be added to the player's counts.
    rewards.CreditAndShow();
    if (holds("daypack1")) user.m_DayPakage1Time = reply.Date("daypack1");
    if (holds("daypack2")) user.m_DayPakage2Time = reply.Date("daypack2");
}

}  // namespace

// Runs

void ServerInfo::StartGame(Action act) {
    Send({.function = "StartGame",
          .noResult = NoResult::Throw,
          .refusals = {"NotEnoughEnergy"},
          .onSuccess = [act](const Reply& reply) {
              // The run's data is saved before `act`, which may go straight into the game.
              Instance()->Save_InGameServerData(reply.Member("ChapterData").Whole());
              TakeCurrency(reply);
              act();
          }});
}

// Nothing covers the screen during this call. A refusal still runs `act`, with 0 in place of the
// server's time, so the caller isn't left waiting.
void ServerInfo::EndGame(const UserData& data, bool chapterclear, Callback<int> act) {
    const auto onSuccess = [act](const Reply& reply) {
        TakeLoot(reply);
        act(reply.Read("Time"));
    };
    // The texts follow the codes: "-1" is about the gold, and "-2" to "-6" are about the five
    // kinds of scroll in this order.
    Send({.function = "EndGame",
          .arguments = RunReport(data, chapterclear),
          .cover = Cover::None,
          .noResult = NoResult::Throw,
          .refusals = {"골드 개수 에러.", "무기 스크롤 에러.", "아머 스크롤 에러", "투구 스크롤 에러",
                       "목걸이 스크롤 에러", "반지 스크롤 에러"},
          .fixedTexts = true,
          .onSuccess = onSuccess,
          .onRefused = [act](const std::string&) { act(0); }});
}

void ServerInfo::Get_InGameData(Callback<const Json&> success) {
    // With "-1" the server knows of no run, so the one saved on the device is cleared as well.
    const auto forgetUnknownRun = [](const std::string& code) {
        if (code == "-1") KXUtil::Save_InGameData(KXUtil::kNoRun);
    };
    Send({.function = "Get_InGameData",
          .refusals = {"NonExistIngameData"},
          .onSuccess = [success](const Reply& reply) { success(reply.At("data")); },
          .onRefused = forgetUnknownRun});
}

// `fail` hangs on onRefused and so hears of refusals alone; a reply without a result shows the
// common message and runs neither action.
void ServerInfo::Reincarnation(std::uint8_t useType, Action success, Action fail) {
    Send({.function = "Reincarnation",
          .arguments = {{"UseType", useType}},
          .refusals = {"NotEnoughReincarnation", "NotEnoughGem", "NoRemainAds"},
          .onSuccess = Just(success),
          .onRefused = [fail](const std::string&) { fail(); }});
}

// The account

void ServerInfo::Send_Agree() {
    // Set before the server is told. Both handlers of the call are empty, so its outcome changes
    // nothing here.
    Agree = true;
    Send_CustomEvent("Agree");
    Services::Current().backEnd.Call({.name = "Agree", .recordEvent = true}, {}, {});
}

// A reply without a result or a code still counts as a success, but a request that gets lost ends
// the game through the fatal notice.
void ServerInfo::Update_UserReadOnlyData(const UserData& data, Action act) {
    Send({.function = "SetUserReadOnlyData",
          .arguments = {{"Data", data}},
          .noResult = NoResult::Accept,
          .codeRequired = false,
          .onSuccess = Just(act),
          .onTransportFailure = [](const ServiceError& error) {
              ShowFatalNotice("정보 업데이트 실패\n\n" + error.message);
          }});
}

void ServerInfo::SelectPC(int pcid, Action success) {
    Send({.function = "SelectPC", .arguments = {{"id", pcid}}, .refusals = {"NotBuyPC"}, .onSuccess = Just(success)});
}

// The caller raises the blocker beforehand. `fail` runs after it has been lifted, on a refusal, a
// missing result or the time-out.
void ServerInfo::SkillLevelUp(Callback<eSkill> act, Action fail) {
    const auto onSuccess = [act](const Reply& reply) {
        // The empty second refusal lets "-2" through to here. There is then no currency to take,
        // and eSkill::Max tells the caller that nothing was raised.
        const bool nothingToRaise = reply.Text("error") == "-2";
        if (nothingToRaise) return act(eSkill::Max);
        TakeCurrency(reply);
        act(reply.Name<eSkill>("SkillID"));
    };
    Send({.function = "SkillLevelUp",
          .cover = Cover::Blocker,
          .refusals = {"NotEnoughGold", ""},
          .onSuccess = onSuccess,
          .onFailed = fail});
}

// Unlike in SkillLevelUp, "-2" is an ordinary refusal here, and the skill's name comes under
// "SelectSkillID".
void ServerInfo::PassiveSkillLvUpgrade(Callback<eSkill> act, Action fail) {
    const auto onSuccess = [act](const Reply& reply) {
        TakeCurrency(reply);
        act(reply.Name<eSkill>("SelectSkillID"));
    };
    Send({.function = "PSkillLevelUp",
          .cover = Cover::Blocker,
          .refusals = {"NotEnoughUserLevel", "NotEnoughGold"},
          .onSuccess = onSuccess,
          .onFailed = fail});
}

// Gifts

void ServerInfo::Get_Attendance(bool ad, Callback<std::int64_t, eEquipType> act) {
    // Any code but "0" shows the same text. A lost request takes the busy overlay down at once
    // instead of leaving it to its time-out.
    Send({.function = "Get_Attendance",
          .arguments = {{"AD", ad}},
          .noResult = NoResult::Throw,
          .strictRefusal = "ErrorAttendance",
          .onSuccess =
              [act](const Reply& reply) { act(reply.Read<std::int64_t>("seq"), reply.Name<eEquipType>("item")); },
          .onTransportFailure = [](const ServiceError&) { SetBusy(false); }});
}

void ServerInfo::Update_ChapterStage(const ChapterRewardData& crd, Action act) {
    Send({.function = "ChapterStageReward",
          .arguments = {{"Chapter", crd.Chapter}, {"Stage", crd.Stage}},
          .refusals = {"NotEnoughRewardCondition", "AlreadyGetReward"},
          .onSuccess = [act](const Reply& reply) {
              TakeCurrency(reply);
              ApplyKeys(reply);
              act();
          }});
}

void ServerInfo::Send_Coupon(const std::string& coupon) {
    // The amounts are fixed on this side; the reply is checked for its code and nothing else.
    const Rewards gift{
        .goods = {{eGoods::a01_Money_GO, Offers::kCouponGold}, {eGoods::a02_Money_GE, Offers::kCouponGems}}};
    Send({.function = "Coupon",
          .arguments = {{"cp", coupon}},
          .refusals = {"WrongCoupon"},
          .onSuccess = [gift](const Reply&) { gift.CreditAndShow(); }});
}

void ServerInfo::Update_PKItem_AD(Action act) {
    Send({.function = "Update_PKItem_AD", .codeRequired = false, .onSuccess = Just(act)});
}

// Bought with gold, gems or keys

void ServerInfo::Send_NewYearEvent(Action fail) {
    Send({.function = "NYEvent",
          .refusals = {"NotEnoughGem"},
          .onSuccess =
              [](const Reply& reply) {
                  Rewards{.goods = {{eGoods::a13_ScrollAll, reply.Read("Scroll")}}}.CreditAndShow();
              },
          .onFailed = fail});
}

// A successful reply is the currencies themselves and needs no code. A refusal is still caught, by
// the "error" it brings.
void ServerInfo::Buy_Gold(int id, Vec3 startpos, Action act, int iCount) {
    Send({.function = "BuyGO",
          .arguments = {{"ID", id}},
          .noResult = NoResult::Throw,
          .codeRequired = false,
          .refusals = {"NotEnoughGem"},
          .onSuccess = [=](const Reply& reply) {
              FlyInMoney(reply, startpos, eCurrencyType::GO, iCount);
              act();
          }});
}

void ServerInfo::Add_EN(const std::string& func, int amount, Action act) {
    Send({.function = func,
          .noResult = NoResult::Throw,
          .codeRequired = false,
          .refusals = {"NotEnoughGem", "NoRemainAds"},
          .onSuccess = [amount, act](const Reply& reply) {
              TakeCurrency(reply);
              // Shown without crediting: the currencies just taken already include the energy, and
              // adding it would count it twice.
              Rewards{.goods = {{eGoods::a06_Money_EN, amount}}}.Show();
              act();
          }});
}

// The text for "-2" depends on the price: with `gem` at 0 it is "NoTimeGetItem", and with 80 it is
// "NotEnoughGem".
void ServerInfo::Add_Item(const std::string& func, int gem, Callback<const Json&> act, Action fail) {
    Send({.function = func,
          .arguments = {{"Gem", gem}},
          .refusals = {"NotEnoughStuff", gem > 0 ? "NotEnoughGem" : "NoTimeGetItem"},
          .onSuccess = WithWholeReply(act),
          .onFailed = fail});
}

// Bought in the store

void ServerInfo::BuyCheck_InAppItem(int id, Action act) {
    Send({.function = "BuyCheck_InAppItem",
          .arguments = {{"ID", id}},
          .refusals = {"AlreadyGetPackage", "NoMoreBuyToday"},
          .onSuccess = Just(act)});
}

// Works without a store purchase too; Delivering then has nothing to confirm.
void ServerInfo::BuyPC(int pcid, Action success) {
    Send({.function = "BuyPC",
          .arguments = {{"id", pcid}},
          .refusals = {"CanNotBuyPC", "NotEnoughStuff"},
          .onSuccess = Delivering(Just(success))});
}

void ServerInfo::Update_InAppItem(int /*gem*/, Vec3 startpos, int iCount) {
    const auto onSuccess = [=](const Reply& reply) { FlyInMoney(reply, startpos, eCurrencyType::GE, iCount); };
    // A missing result throws before anything is confirmed, so the purchase stays open.
    Send({.function = "Update_InAppItem",
          .noResult = NoResult::Throw,
          .codeRequired = false,
          .onSuccess = Delivering(onSuccess)});
}

// `ref` runs before the purchase is confirmed, so an exception from it or from TakePackage leaves
// the purchase open.
void ServerInfo::Update_PKItem(Action ref) {
    const auto onSuccess = [ref](const Reply& reply) {
        TakePackage(reply);
        ref();
    };
    Send({.function = "Update_PKItem", .codeRequired = false, .onSuccess = Delivering(onSuccess)});
}

// The code is required here, unlike for gems and packages, so a reply without "error" throws and
// confirms nothing.
void ServerInfo::Update_ARItem(Action act) {
    const auto onSuccess = [act](const Reply& reply) {
        UserInfoManager::Instance()->ADRemoverType = reply.Read<std::uint8_t>("AR");
        UserInfoManager::Instance()->ADRemoverBuyTime = reply.Date("ARTime");
        act();
    };
    Send({.function = "Update_ARItem", .onSuccess = Delivering(onSuccess)});
}

// Equipment

void ServerInfo::Del_Item(std::int64_t seq, Action act) {
    Send({.function = "Del_Item", .arguments = {{"Seq", seq}}, .refusals = {"NoExistItem"}, .onSuccess = Just(act)});
}

// Passes on the level that the server reports instead of adding one to the old level.
void ServerInfo::ItemLevelUp(std::int64_t seq, Callback<std::uint8_t> act) {
    Send({.function = "ItemLevelUp",
          .arguments = {{"Seq", seq}},
          .refusals = {"NoExistItem", "NotEnoughScroll", "NotEnoughGold", "NoRunLevelUp"},
          .onSuccess = [act](const Reply& reply) { act(reply.Read<std::uint8_t>("Level")); }});
}

// The code comes under "res" and not "error": "-3" there shows "NoSameGrade". After a success,
// lifting the blocker is left to `act`.
void ServerInfo::Combine_Item(std::int64_t seq1, std::int64_t seq2, std::int64_t seq3, Callback<const Json&> act,
                              Action fail) {
    Send({.function = "CombineItem",
          .arguments = {{"Seq1", seq1}, {"Seq2", seq2}, {"Seq3", seq3}},
          .cover = Cover::Blocker,
          .codeKey = "res",
          .refusals = {"FusionNeed3Items", "NoSameItem", "NoSameGrade", "MaxGradeItem"},
          .onSuccess = WithWholeReply(act),
          .onFailed = fail});
}

}  // namespace ql
