/*
 * Sells a level of a passive skill and plays a roulette over the cards until the result is shown.
 * OnClick_LevelUp blocks touches, starts the roulette and sends the request. The answer names the
 * skill, and Reveal then stops the roulette, raises the level, blinks the card and frees the
 * touches. Reveal and the roulette share animCount, which sets the shortest run.
 */
#include "lobby/skills/Lobby_PassiveSkill.h"

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "data/tables/Table_Skill.h"
#include "framework/screens/Clones.h"
#include "framework/screens/DontTouch.h"
#include "lobby/Lobby.h"
#include "lobby/skills/PassiveSkillCard.h"
#include "platform/core/Random.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

constexpr float kRouletteStep = 0.1f;
// Ten steps of 0.1 seconds keep the roulette going for about a second, however fast the answer
// comes.
constexpr int kLeastRouletteSteps = 10;

}  // namespace

QL_COMPONENT(Lobby_PassiveSkill);

void Lobby_PassiveSkill::Describe(Members& members) {
    LobbyMenuBase::Describe(members);
    QL_FIELDS(m_Grid, go_passiveskillcard, go_btnLevelup, label_levelupcount, label_levelupprice);
    QL_HANDLERS(OnClick_LevelUp);
}

void Lobby_PassiveSkill::Set() {
    int index = 0;
    for (const SkillData* skill : Table_Skill::Instance()->Get_AllPassiveSkillData()) {
        CardAt<PassiveSkillCard>(m_Grid->Owner(), index++, *go_passiveskillcard)->Set(*skill);
    }
    m_Grid->LayOut();

    const int bought = Table_Skill::Instance()->Get_PassiveSkillLvUpCount();
    // At account level 5 the button shows with 4 levels bought and is gone with 5.
    const bool allowed = bought < UserInfoManager::Instance()->m_UserInfoServerData.Level;
    label_levelupcount->SetText(allowed ? Localize("EnchantCount", bought) : Localize("EnchantEnableAfterLevelup"));
    // When no purchase is allowed, the label keeps the price of the last level bought.
    label_levelupprice->SetText(std::to_string(Offers::PassiveLevelUpGold(allowed ? bought : bought - 1)));
    go_btnLevelup->SetActive(allowed);
}

void Lobby_PassiveSkill::OnClick_LevelUp() {
    const int price = Offers::PassiveLevelUpGold(Table_Skill::Instance()->Get_PassiveSkillLvUpCount());
    if (!UserInfoManager::Instance()->Check_EnoughMoney(eCurrencyType::GO, price, true)) return;
    DontTouch::Instance()->Set(true);
    roulette_ = StartRoutine(Anim_SetSelect(AllCards()));
    ServerInfo::Instance()->PassiveSkillLvUpgrade(Bind(this, &Lobby_PassiveSkill::OnRaised),
                                                  Bind(this, &Lobby_PassiveSkill::StopRoulette));
}

Lobby_PassiveSkill::Cards Lobby_PassiveSkill::AllCards() const {
    return m_Grid->Owner().GetAllInChildren<PassiveSkillCard>();
}

// Takes the cards by value because the routine outlives the call that made the list.
Routine Lobby_PassiveSkill::Anim_SetSelect(Cards cards) {
    for (animCount = 0;; ++animCount) {
        const int lit = Random::Looks().Index(cards.size());
        for (int i = 0; i < std::ssize(cards); ++i) cards[i]->Set_Select(i == lit);
        co_await Seconds(kRouletteStep);
    }
}

void Lobby_PassiveSkill::StopRoulette() {
    // The roulette must stop before the highlights are cleared, or its next step would light a
    // card again.
    StopRoutine(roulette_);
    for (const Ref<PassiveSkillCard> card : AllCards()) card->Set_Select(false);
}

Routine Lobby_PassiveSkill::Reveal(eSkill skill) {
    while (animCount < kLeastRouletteSteps) co_await RealTime(100);
    StopRoulette();
    // Raised before Set below, which reads the table again for the cards, the count and the price.
    Table_Skill::Instance()->PassiveSkill_LevelUp(skill);

    RoutineId blinking;
    for (const Ref<PassiveSkillCard> card : AllCards()) {
        if (card->Get_SkillData()->SkillID == skill) blinking = card->Blink();
    }
    co_await EndOf(blinking);

    DontTouch::Instance()->Set(false);
    Set();
    Lobby::Instance()->Set_NewLockUI();
}

}  // namespace ql
