/*
 * Holds the player's currencies, scrolls, keys, experience and the skills of the current run, and
 * works out the heroine's stats. The stat getters compute afresh from the passive skills and worn
 * equipment on each call, so no cached total can go stale. Currency changes are passed on to the
 * top bar if there is one. OnUpdate counts down to the next energy point and asks the server once
 * the time is up.
 */
#include "data/UserInfoManager.h"

#include "actors/heroine/PCActor.h"
#include "data/records/Scrolls.h"
#include "data/records/Truncate.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Skill.h"
#include "data/tables/Table_UserLevel.h"
#include "framework/KXUtil.h"
#include "framework/screens/PopupManager.h"
#include "lobby/Lobby.h"
#include "lobby/top/TopUI.h"
#include "platform/core/Strings.h"
#include "platform/ui/text/Localization.h"
#include "server/ServerInfo.h"
#include "stage/MonsterInfo.h"

namespace ql {
namespace {

using enum eRootEquipType;

// Item descriptions state this bonus as a fixed "5%", so a change here must be made in
// EquipDataText.cpp as well.
constexpr float kGradeBonus = 0.05f;

float Passive(eSkill skill) {
    return Table_Skill::Instance()->Row(skill).Get_Value_perLevel();
}

/// An empty slot gives an item with no grade and no stats.
EquipData Worn(eRootEquipType slot) {
    const ItemRef item = Table_Equip::Instance()->Get_EquipItemData(slot);
    return item ? *item : EquipData{};
}

void RefreshEnergyBar() {
    if (const Ref<TopUI> topBar = TopUI::Instance()) topBar->Set_EnergyUI();
}

void RefreshTopBar() {
    if (const Ref<TopUI> topBar = TopUI::Instance()) topBar->Set();
    RefreshEnergyBar();
}

}  // namespace

// Everything follows from the total experience. The level has to be set first, because NextExp is
// looked up by it.
void UserInfoServerData::Set_UserExp(int _exp) {
    Exp = _exp;
    Level = Table_UserLevel::Instance()->Get_Level_byExp(_exp);
    NextExp = Table_UserLevel::Instance()->Get_NeedExp(Level);
}

Ref<UserInfoManager> UserInfoManager::Instance() {
    return KeptObject(_ins, "UserInfoManager");
}

void UserInfoManager::OnUpdate() {
    // Idle until recharge data with a positive maximum is there, and while a request to the server
    // is pending.
    if (!m_EnergyRechargeTime || m_EnergyRechargeTime->maximum <= 0 || !IsUpdate) return;
    if (Get_Money(eCurrencyType::EN) >= m_EnergyRechargeTime->maximum) return RefreshEnergyBar();
    const auto wait = m_EnergyRechargeTime->nextPointTime - ServerInfo::ServerTime();
    if (wait.count() <= 0) {
        // Cleared before the request: the wait stays at or below zero until new data arrives, so
        // otherwise each update would send another. OnEnergyRefreshed sets it again.
        IsUpdate = false;
        ServerInfo::Instance()->Update_EnergyRechargeInfo(Bind(this, &UserInfoManager::OnEnergyRefreshed));
    } else if (const Ref<TopUI> topBar = TopUI::Instance()) {
        topBar->Set_EnergyTime(wait);
    }
}

void UserInfoManager::OnEnergyRefreshed() {
    IsUpdate = true;
    RefreshEnergyBar();
}

// A negative amount spends. The currency must already be in the map, as at() throws for an unknown
// one.
void UserInfoManager::Add_Money(eCurrencyType _moneyType, int _money) {
    dic_Currency.at(EnumName(_moneyType)) += _money;
    RefreshTopBar();
}

// Replaces all balances at once. Without `_immadiateSet` the top bar keeps its old figures until
// something else refreshes it.
void UserInfoManager::Set_Currency(std::map<std::string, int> _dic, bool _immadiateSet) {
    dic_Currency = std::move(_dic);
    if (_immadiateSet) RefreshTopBar();
}

bool UserInfoManager::Check_EnoughMoney(eCurrencyType _moneyType, int _money, bool _showlackpopup, Action _act) const {
    const bool enough = Get_Money(_moneyType) >= _money;
    if (!enough && _showlackpopup) {
        const std::string lack = Localize(_moneyType == eCurrencyType::GO ? "NotEnoughGold" : "NotEnoughGem");
        // Captures `_act` by value, since the popup may be answered after this call has returned.
        // `_act` runs before the shop opens.
        ShowPopup(lack + "\n\n" + Localize("BuyQuestion"), [_act] {
            _act();
            if (const Ref<Lobby> lobby = Lobby::Instance()) lobby->OnClick_Menu_byString("shop");
        });
    }
    return enough;
}

void UserInfoManager::Add_AllScroll(int _amount) {
    // Unlike at() in Add_Goods, the index operator creates a missing scroll entry, starting from
    // 0.
    for (int kind = 0; kind < kScrollKinds; ++kind) dic_ScrollInfo[ScrollKey(kind)] += _amount;
}

// Currencies go through Add_Money and so refresh the top bar; keys, scrolls and Reincarnation
// change only the stored count. Goods without a case are ignored.
void UserInfoManager::Add_Goods(eGoods goods, int amount) {
    using enum eGoods;
    switch (goods) {
        case a01_Money_GO: Add_Money(eCurrencyType::GO, amount); break;
        case a02_Money_GE: Add_Money(eCurrencyType::GE, amount); break;
        case a06_Money_EN: Add_Money(eCurrencyType::EN, amount); break;
        case a03_Key1: dic_KeyInfo.at("Key1") += amount; break;
        case a04_Key2: dic_KeyInfo.at("Key2") += amount; break;
        case a07_Reincarnation: Reincarnation += amount; break;
        case a08_Scroll1:
        case a09_Scroll2:
        case a10_Scroll3:
        case a11_Scroll4:
        case a12_Scroll5: dic_ScrollInfo.at(ScrollKey(ScrollKindOf(goods))) += amount; break;
        case a13_ScrollAll: Add_AllScroll(amount); break;
        default: break;
    }
}

// Exp counts from the very start, so what earlier levels took is subtracted. With 250 in total,
// 200 for the earlier levels and 300 for the next, this gives 50 and Get_UserNextExp gives 100.
int UserInfoManager::Get_UserExp() const {
    return m_UserInfoServerData.Exp - Table_UserLevel::Instance()->Get_PreviousNeedExp(m_UserInfoServerData.Level);
}

int UserInfoManager::Get_UserNextExp() const {
    return m_UserInfoServerData.NextExp - Table_UserLevel::Instance()->Get_PreviousNeedExp(m_UserInfoServerData.Level);
}

float UserInfoManager::ShareOfLevel() const {
    // The lower bound of 1 avoids dividing by zero when no further experience is needed.
    return Clamp01(static_cast<float>(Get_UserExp()) / std::max(Get_UserNextExp(), 1));
}

// Both steps are needed: the map only points to skill data, so clearing it does not touch the
// levels.
void UserInfoManager::Init_Skill() {
    dic_SkillData.clear();
    Table_Skill::Instance()->Init_Level();
}

void UserInfoManager::Add_Skill(SkillData& _sd) {
    if (!Get_Skill(_sd.SkillID)) Set_Skill(_sd.SkillID, _sd);
    // Fetched again because the held entry is the one to raise, whether it was there before or has
    // just been added. The level goes up before TakeSkill, so the heroine sees the new one.
    SkillData& skill = *Get_Skill(_sd.SkillID);
    ++skill.Level;
    if (const Ref<PCActor> heroine = RoomHeroine()) heroine->TakeSkill(skill);
}

SkillData* UserInfoManager::Get_Skill(eSkill _eSkill) const {
    const auto held = std::ranges::find(dic_SkillData, _eSkill, &Skills::value_type::first);
    return held == dic_SkillData.end() ? nullptr : held->second;
}

void UserInfoManager::Set_GetItemInfo(const std::string& _scroll, int _amount) {
    // The index is whatever follows the last underscore: "Scroll_3" adds to slot 3. An index out
    // of range throws.
    m_ChapterGetItemInfo.arr_MaxScroll.at(Parse<int>(Split(_scroll, '_').back())) += _amount;
}

int UserInfoManager::Get_UserTotalAttack() const {
    const EquipData weapon = Worn(a01_Weapon);
    // The bonus applies to the passive and the weapon together: 100 and 50 with a Unique weapon
    // make 157.5, cut to 157.
    return TruncatedProduct(Passive(eSkill::b002_Attack) + weapon.Attack,
                            weapon.Grade >= eGrade::a03_Unique ? 1 + kGradeBonus : 1);
}

int UserInfoManager::Get_UserTotalHP() const {
    const EquipData armor = Worn(a02_Armor);
    const EquipData helmet = Worn(a03_Helmet);
    float factor = armor.Grade >= eGrade::a03_Unique ? 1 + kGradeBonus : 1;
    // Bonuses are added, not multiplied: armor and helmet together give a factor of 1.10 rather
    // than 1.1025. It covers the passive and the amulet too.
    if (helmet.Grade >= eGrade::a02_Rare) factor += kGradeBonus;
    return TruncatedProduct(Passive(eSkill::b001_HP) + armor.HP + helmet.HP + Worn(a04_Amulet).HP, factor);
}

int UserInfoManager::Get_UserTotalHealRate() const {
    return Truncate(Passive(eSkill::b004_HealRate));
}

int UserInfoManager::Get_UserTotalCollisionDamageDown() const {
    // The extra tenth depends on one armor type, whatever its grade: a passive of 25 becomes 27.
    return TruncatedProduct(Passive(eSkill::b005_DamageDown),
                            Worn(a02_Armor).EquipType == eEquipType::b03_Armor ? 1.1f : 1);
}

int UserInfoManager::Get_UserTotalHealPerLevel() const {
    return Truncate(Passive(eSkill::b006_LevelHeal));
}

// The passive is in percent and the result a fraction, 15 giving 0.15; the three getters below do
// the same.
float UserInfoManager::Get_UserTotalAttackSpeed() const {
    return Passive(eSkill::b003_AttackSpeed) / 100;
}

float UserInfoManager::Get_UserTotalCriticalChance() const {
    return Passive(eSkill::b007_CriticalRate) / 100;
}

float UserInfoManager::Get_UserTotalCriticalDamageRate() const {
    return Passive(eSkill::b008_CriticalDamage) / 100;
}

float UserInfoManager::Get_UserTotalArrowSpeed() const {
    return Passive(eSkill::b009_ArrowSpeed) / 100;
}

// Null when the run does not hold the skill, so callers must check before using it.
SkillData* HeldSkill(eSkill skill) {
    return UserInfoManager::Instance()->Get_Skill(skill);
}

int SelectedChapter() {
    return UserInfoManager::Instance()->ChapterStageInfo.SelectChapter;
}

}  // namespace ql
