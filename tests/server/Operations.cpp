/*
 * Builds the table of server calls that the tests run through, one entry per server function. An
 * entry ties the function's name to a client call with fixed arguments and to the messages of its
 * refusals. The position in that list is the code: the first key belongs to "-1", the second to
 * "-2". Callbacks of different shapes are all brought down to one plain action, so a test can tell
 * whether any of them ran.
 */
#include "server/Operations.h"

#include "data/records/ChapterRewardData.h"

namespace ql {
namespace {

// Accepts whatever arguments a callback is given and drops them. The action is captured by copy,
// so it outlives the call that passed it and can run when the answer arrives.
auto Any(Action done) {
    return [done](const auto&...) { done(); };
}

// The function's name is also the argument that tells Add_Item which purchase this is. The price
// picks the second message: "BuyItem_byGem" with 60 gems expects "NotEnoughGem" for "-2", a box at
// 0 gems expects "NoTimeGetItem".
Operation Box(const std::string& function, int gems) {
    return {function,
            [=](ServerInfo& s, Action a) { s.Add_Item(function, gems, Any(a)); },
            {"NotEnoughStuff", gems > 0 ? "NotEnoughGem" : "NoTimeGetItem"}};
}

// Add_EN takes a plain action, so it needs no wrapping by Any.
Operation Energy(const std::string& function, int amount) {
    return {function, [=](ServerInfo& s, Action a) { s.Add_EN(function, amount, a); }, {"NotEnoughGem", "NoRemainAds"}};
}

}  // namespace

const std::vector<Operation>& Operations() {
    // Built on the first call and kept, so references to its entries stay valid. The fields are
    // given by position: an entry that needs a purchase must also write out its refusals and the
    // flag before it, even when they are empty and false.
    static const std::vector<Operation> operations = {
        {"StartGame", [](ServerInfo& s, Action a) { s.StartGame(a); }, {"NotEnoughEnergy"}},
        {"Get_InGameData", [](ServerInfo& s, Action a) { s.Get_InGameData(Any(a)); }, {"NonExistIngameData"}},
        {"Reincarnation",
         [](ServerInfo& s, Action a) { s.Reincarnation(0, a, {}); },
         {"NotEnoughReincarnation", "NotEnoughGem", "NoRemainAds"}},
        {"SelectPC", [](ServerInfo& s, Action a) { s.SelectPC(1, a); }, {"NotBuyPC"}},
        {"BuyPC", [](ServerInfo& s, Action a) { s.BuyPC(2, a); }, {"CanNotBuyPC", "NotEnoughStuff"}},
        {"SetUserReadOnlyData",
         [](ServerInfo& s, Action a) {
             // With no refusals listed, this entry is tried only with a code that no function
             // knows.
             s.Update_UserReadOnlyData({{"SelectChapter", "2"}}, a);
         }},
        {"Get_Attendance", [](ServerInfo& s, Action a) { s.Get_Attendance(false, Any(a)); }, {"ErrorAttendance"}},
        {"ChapterStageReward",
         [](ServerInfo& s, Action a) {
             // The entry's name is the server's and differs from the client's method. Prepared
             // answers are matched by the server's name.
             s.Update_ChapterStage({1, 5}, a);
         },
         {"NotEnoughRewardCondition", "AlreadyGetReward"}},
        {"Coupon", [](ServerInfo& s, Action) { s.Send_Coupon("quiverlight"); }, {"WrongCoupon"}},
        {"NYEvent", [](ServerInfo& s, Action) { s.Send_NewYearEvent(); }, {"NotEnoughGem"}},
        {"BuyGO", [](ServerInfo& s, Action a) { s.Buy_Gold(501, {}, a, 1); }, {"NotEnoughGem"}},
        Energy("BuyEN", 20),
        Energy("ViewAD", 5),
        Box("BuyItem_byGem", 60),
        Box("BuyItem_byKey1", 0),
        Box("BuyItem_byKey2", 0),
        Box("ViewADBox_Hero", 0),
        Box("ViewADBox_Legend", 0),
        {"BuyCheck_InAppItem",
         [](ServerInfo& s, Action a) { s.BuyCheck_InAppItem(1, a); },
         {"AlreadyGetPackage", "NoMoreBuyToday"}},
        {"Update_PKItem_AD", [](ServerInfo& s, Action a) { s.Update_PKItem_AD(a); }},
        {"Update_InAppItem", [](ServerInfo& s, Action) { s.Update_InAppItem(0, {}, 1); }, {}, false, 401},
        {"Update_PKItem", [](ServerInfo& s, Action a) { s.Update_PKItem(a); }, {}, false, 5},
        {"Update_ARItem", [](ServerInfo& s, Action a) { s.Update_ARItem(a); }, {"CommonErrorMsg"}, false, 301},
        {"Del_Item", [](ServerInfo& s, Action a) { s.Del_Item(2, a); }, {"NoExistItem"}},
        {"ItemLevelUp",
         [](ServerInfo& s, Action a) { s.ItemLevelUp(1, Any(a)); },
         {"NoExistItem", "NotEnoughScroll", "NotEnoughGold", "NoRunLevelUp"}},
        {"CombineItem",
         [](ServerInfo& s, Action a) { s.Combine_Item(23, 24, 25, Any(a)); },
         {"FusionNeed3Items", "NoSameItem", "NoSameGrade", "MaxGradeItem"},
         true},
        {"SkillLevelUp", [](ServerInfo& s, Action a) { s.SkillLevelUp(Any(a)); }, {"NotEnoughGold"}, true},
        {"PSkillLevelUp",
         [](ServerInfo& s, Action a) { s.PassiveSkillLvUpgrade(Any(a)); },
         {"NotEnoughUserLevel", "NotEnoughGold"},
         true},
    };
    return operations;
}

}  // namespace ql
