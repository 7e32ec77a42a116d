#pragma once

#include <map>
#include <optional>

#include "data/records/ChapterServerData.h"
#include "data/records/ChapterStageData.h"
#include "data/records/EnergyRechargeInfo.h"
#include "data/records/SkillData.h"
#include "platform/scene/Component.h"

namespace ql {

/// The account's level and cumulative experience.
struct UserInfoServerData {
    int Level = 0;
    int Exp = 0;
    /// The experience that completes `Level`.
    int NextExp = 0;

    void Set_UserExp(int _exp);
    void Add_UserExp(int _exp) { Set_UserExp(Exp + _exp); }
    int Get_Exp() const { return Exp; }
};

/// The client's copy of the account, which the server's replies keep up to date, and the state of the run in progress.
class UserInfoManager : public Component {
public:
    /// In the order in which they were taken; the values are the skill table's own rows.
    using Skills = std::vector<std::pair<eSkill, SkillData*>>;

    static Ref<UserInfoManager> Instance();

    int Get_Money(eCurrencyType _moneyType) const { return dic_Currency.at(EnumName(_moneyType)); }
    /// Changes only this copy; the server keeps its own count.
    void Add_Money(eCurrencyType _moneyType, int _money);
    void Set_Currency(std::map<std::string, int> _dic, bool _immadiateSet);
    /// With `_showlackpopup`, a shortage offers the way to the shop, and runs `_act` before going there.
    bool Check_EnoughMoney(eCurrencyType _moneyType, int _money, bool _showlackpopup = false,
                           Action _act = nullptr) const;
    void Add_AllScroll(int _amount);
    /// Credits anything that is counted; equipment is not.
    void Add_Goods(eGoods goods, int amount);

    /// Experience within the present level, and that level's whole span.
    int Get_UserExp() const;
    int Get_UserNextExp() const;
    /// How full the level's bar is.
    float ShareOfLevel() const;

    void Init_Skill();
    /// Takes a skill, or a further level of it, with whatever it does to the heroine at once.
    void Add_Skill(SkillData& _sd);
    const Skills& Get_MySkills() const { return dic_SkillData; }
    void Set_Skill(eSkill _skill, SkillData& _data) { dic_SkillData.emplace_back(_skill, &_data); }
    /// Null when the run doesn't have it.
    SkillData* Get_Skill(eSkill _eSkill) const;

    void Initiate_GetItemInfo() { m_ChapterGetItemInfo.Initiate(); }
    void Set_GetItemInfo(int _gold) { m_ChapterGetItemInfo.GoldPerMob += _gold; }
    void Set_GetItemInfo(const std::string& _scroll, int _amount);
    void Set_GetItemInfo(eEquipType _item) { m_ChapterGetItemInfo.list_Item.push_back(_item); }
    int Get_GetItemInfo_Gold() const { return m_ChapterGetItemInfo.GoldPerMob; }
    ChapterServerData& Get_GetItemInfo() { return m_ChapterGetItemInfo; }

    // The heroine's totals, from passive skills and what is worn.
    int Get_UserTotalAttack() const;
    int Get_UserTotalHP() const;
    int Get_UserTotalHealRate() const;
    int Get_UserTotalCollisionDamageDown() const;
    int Get_UserTotalHealPerLevel() const;
    float Get_UserTotalAttackSpeed() const;
    float Get_UserTotalCriticalChance() const;
    float Get_UserTotalCriticalDamageRate() const;
    float Get_UserTotalArrowSpeed() const;

    // The run

    bool IsPlaying = true;
    bool IsInGameReincarnation = false;
    int CurStage = 0;
    /// Level-up picks still to be made.
    int InGameSkillCount = 0;
    int InGameLv = 1;
    int InGameExp = 0;
    int InGameHP = 1100;
    float InGameAnger = 0;
    /// The debug options' starting stage, when above 0.
    int m_CheatMap = 0;
    Skills dic_SkillData;
    /// What has been picked up.
    ChapterServerData m_ChapterGetItemInfo;

    // The account

    UserInfoServerData m_UserInfoServerData;
    ChapterStageData ChapterStageInfo;
    std::map<std::string, int> dic_Currency;
    std::map<std::string, int> dic_KeyInfo;
    std::map<std::string, int> dic_ScrollInfo;
    std::optional<EnergyRechargeInfo> m_EnergyRechargeTime;
    /// Off while the server is being asked for recharged energy.
    bool IsUpdate = true;
    /// Videos left for energy, revive tickets, and chapter packages bought.
    int EnergyAD = 0;
    int Reincarnation = 0;
    int Pakage = 0;
    DateTime m_Box1TimeData, m_Box2TimeData;
    DateTime m_EnergyADTime;
    DateTime m_DayPakage1Time, m_DayPakage2Time, m_DayPakage3Time;
    int m_iSelectPlayer = 1;
    std::map<int, bool> dic_PCBuy;
    bool CanGetAttendance = false;
    int GetAttendanceCount = 0;
    uint8_t ReincarnationAD = 0;
    /// 0 for none, 1 for thirty days, 2 for good.
    uint8_t ADRemoverType = 0;
    DateTime ADRemoverBuyTime;

private:
    void OnUpdate() override;
    void OnEnergyRefreshed();

    static inline Ref<UserInfoManager> _ins;
};

/// The run's row of that skill, or null when it hasn't been taken.
SkillData* HeldSkill(eSkill skill);
int SelectedChapter();

}  // namespace ql
