/*
 * Copies server replies into the shared managers and tables that hold the account's state.
 * ApplyUserData passes the full account reply through one small reader after another, while
 * ApplyKeys can also be called alone with a reply that has just the keys. ApplyCurrencies and
 * ApplyItems take an Inventory instead. ReadGrant changes no shared state and returns what it
 * read.
 */
#include "server/AccountData.h"

#include "data/UserInfoManager.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Skill.h"
#include "framework/AesOperation.h"
#include "framework/KXUtil.h"
#include "server/Reply.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

void ReadBoxes(const Reply& data, UserInfoManager& user) {
    // The account reply has Key1 and Key2 at its top level, so it can be handed on as it is.
    ApplyKeys(data);
    user.m_Box1TimeData = data.Date("BoxTime1");
    user.m_Box2TimeData = data.Date("BoxTime2");
}

void ReadProgress(const Reply& data, UserInfoManager& user) {
    user.ChapterStageInfo = {.BestChapter = data.Read("BestChapter"),
                             .BestStage = data.Read("BestStage"),
                             .RewardChapter = data.Read("RewardChapter"),
                             .RewardStage = data.Read("RewardStage"),
                             .SelectChapter = data.Read("SelectChapter")};
    user.m_UserInfoServerData.Set_UserExp(data.Read("Exp"));
}

void ReadOffers(const Reply& data, UserInfoManager& user) {
    user.EnergyAD = data.Read("EnergyAD");
    user.m_EnergyADTime = data.Date("EnergyADTime");
    user.Reincarnation = data.Read("Reincarnation");
    user.m_DayPakage1Time = data.Date("DayPakage1Time");
    user.m_DayPakage2Time = data.Date("DayPakage2Time");
    user.m_DayPakage3Time = data.Date("DayPakage3Time");
    user.Pakage = data.Read("Pakage");
}

void ReadHeroines(const Reply& data, UserInfoManager& user) {
    user.m_iSelectPlayer = data.Read("SelectPC");
    const Reply owned = data.Member("PCBuy");
    // The member names are numbers written as text, so "3" sets entry 3. Entries that the reply
    // does not name are left as they were.
    for (const std::string& number : owned.Keys()) user.dic_PCBuy[Parse<int>(number)] = owned.Bool(number);
}

void ReadScrolls(const Reply& data, UserInfoManager& user) {
    for (int kind = 0; kind < kScrollKinds; ++kind) {
        // The reply numbers the scrolls from Scroll0, while the dictionary goes by what ScrollKey
        // gives for the same number.
        user.dic_ScrollInfo[ScrollKey(kind)] = data.Read("Scroll" + std::to_string(kind));
    }
}

// Passive skills are walked by the enum and enchants by the reply. Each passive skill is therefore
// set from its own name, but an enchant that the reply leaves out keeps its level.
void ReadSkillLevels(const Reply& data) {
    Table_Skill& skills = *Table_Skill::Instance();
    const Reply passive = data.Member("PSkillData").Member("Value");
    for (const eSkill skill : EnumValues<eSkill>()) {
        // The passive skills are the values from `b001_HP` up to, but not including, `Max`; a
        // skill added outside that range is not read here.
        if (skill >= eSkill::b001_HP && skill < eSkill::Max)
            skills.Set_PassiveSkill(skill, passive.Read(EnumName(skill)));
    }
    // The reply nests one SkillData inside another, so the name is needed twice.
    const Reply enchants = data.Member("SkillData").Member("SkillData").Member("Value");
    for (const std::string& name : enchants.Keys()) {
        skills.Set_Skill(KXUtil::StringToEnum<eSkill>(name), enchants.Read(name));
    }
}

void ReadDailyCounts(const Reply& data, UserInfoManager& user) {
    const Reply attendance = data.Member("Attendance");
    user.CanGetAttendance = attendance.Bool("CanGetAttendance");
    user.GetAttendanceCount = attendance.Read("GetAttendanceCount");
    const Reply others = data.Member("ETC");
    user.ReincarnationAD = others.Read<std::uint8_t>("ReincarnationAD");
    user.ADRemoverType = others.Read<std::uint8_t>("ADRemover");
    user.ADRemoverBuyTime = others.Date("ADRemoverTime");
}

}  // namespace

// The instances of ServerInfo and UserInfoManager must exist by now, as both are dereferenced at
// once. Values are written as they are read, with no step that undoes them if a later reader
// fails.
void ApplyUserData(const Reply& data) {
    ServerInfo& server = *ServerInfo::Instance();
    UserInfoManager& user = *UserInfoManager::Instance();
    server.Agree = data.Bool("Agree");
    ReadBoxes(data, user);
    ReadProgress(data, user);
    ReadOffers(data, user);
    ReadHeroines(data, user);
    ReadScrolls(data, user);
    ReadSkillLevels(data);
    ReadDailyCounts(data, user);
    AesOperation::SetKey(data.Text("key"));
    server.NewYearEvent2019 = data.Read("NYEvent2019");
}

void ApplyKeys(const Reply& data) {
    // Both keys are written on each call, so the reply should carry the two of them.
    for (const char* key : {"Key1", "Key2"}) UserInfoManager::Instance()->dic_KeyInfo[key] = data.Read(key);
}

void ApplyCurrencies(const Inventory& inventory, bool refreshTopBar) {
    UserInfoManager& user = *UserInfoManager::Instance();
    // The inventory must have a recharge record under the name of `EN`, since `at` does not create
    // one.
    const RechargeRecord& energy = inventory.recharge.at(EnumName(eCurrencyType::EN));
    user.m_EnergyRechargeTime = {energy.maximum, energy.nextPoint, energy.secondsPerPoint};
    user.Set_Currency(inventory.currencies, refreshTopBar);
}

// Adds the items that are not owned yet and removes none, so an item gone from the inventory stays
// in the table.
void ApplyItems(const Inventory& inventory) {
    for (const auto& [itemClass, itemId, custom] : inventory.items) {
        // The class is compared without regard to case, and entries of other classes are passed
        // over before their custom data is touched. An item must have Seq, eGrade and Level there.
        if (LowerCase(itemClass) != "item") continue;
        AddOwnedItem(Parse<std::int64_t>(custom.at("Seq")), KXUtil::StringToEnum<eEquipType>(itemId),
                     KXUtil::StringToEnum<eGrade>(custom.at("eGrade")), Parse<std::uint8_t>(custom.at("Level")));
    }
}

void AddOwnedItem(std::int64_t seq, eEquipType type, eGrade grade, std::uint8_t level) {
    Table_Equip& items = *Table_Equip::Instance();
    // `seq` tells one owned item from another. If it is in the table already, that item keeps its
    // type, grade and level, even when the arguments differ.
    if (!items.FindBySeq(seq)) items.Add_Item(seq, type, grade, level);
}

// The scroll limits are stored by scroll number, so position 2 of `arr_MaxScroll` comes from
// MaxScroll2.
ChapterServerData ReadGrant(const Reply& data) {
    constexpr int kStartSkills = 6;
    ChapterServerData grant{.GoldPerMob = data.Read("GoldPerMob")};
    for (int kind = 0; kind < kScrollKinds; ++kind) {
        grant.arr_MaxScroll[kind] = data.Read("MaxScroll" + std::to_string(kind));
    }
    const Reply items = data.MemberOrEmpty("ItemID");
    // The values name equipment types and the keys serve only to reach them. With no keys the item
    // list stays empty.
    for (const std::string& key : items.Keys()) grant.list_Item.push_back(items.Name<eEquipType>(key));
    for (int i = 0; i < kStartSkills; ++i) {
        // Reads Skill0 to Skill5 in order, so a skill's place in the list is the number in its
        // name.
        grant.list_SkillIndex.push_back(data.Name<eSkill>("Skill" + std::to_string(i)));
    }
    return grant;
}

}  // namespace ql
