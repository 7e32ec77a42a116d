/*
 * Lists the skills that can be enchanted and raises one that the server's answer names. Initiate
 * fills the cards and works out CanUpgrade and NeedMoney, on which OnClick_Upgrade relies. A
 * purchase blocks touches and shows an effect; OnRaised stores the new level, and Reveal flashes,
 * scrolls to the card, blinks it and fills the page again. Touches come back before Reveal ends,
 * so a new purchase may cut it short.
 */
#include "lobby/skills/Lobby_SkillEnchant.h"

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "data/tables/Table_Skill.h"
#include "framework/screens/Clones.h"
#include "framework/screens/DontTouch.h"
#include "framework/screens/PopupManager.h"
#include "lobby/Lobby.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/ScrollView.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"
#include "stage/choices/IngameSkillCard.h"

namespace ql {
namespace {

constexpr float kGlideStrength = 6;

/// It has gone already when the answer comes after the wait was given up.
void EndEffect(Ref<Object> effect) {
    if (effect) effect->Destroy();
}

int BestChapter() {
    return UserInfoManager::Instance()->ChapterStageInfo.BestChapter;
}

}  // namespace

QL_COMPONENT(Lobby_SkillEnchant);

void Lobby_SkillEnchant::Describe(Members& members) {
    LobbyMenuBase::Describe(members);
    QL_FIELDS(m_AudioClip, m_ScrollView, m_Grid, go_skillprefab, go_btnSkillLvUp, label_upgradePrice);
    QL_FIELDS(label_enchantcount);
    QL_HANDLERS(OnClick_Upgrade);
}

void Lobby_SkillEnchant::Set() {
    Initiate();
    m_ScrollView->ScrollToStart();
    // The lock shows only while the best chapter is 1. This comes after Initiate, which sets the
    // same button by CanUpgrade.
    go_Lock->SetActive(BestChapter() == 1);
    go_btnSkillLvUp->SetActive(BestChapter() > 1);
}

void Lobby_SkillEnchant::Initiate() {
    CanUpgrade = false;
    int index = 0;
    for (SkillData& skill : Table_Skill::Instance()->Get_AllSkillData()) {
        // Leaves out passive skills, skills without levels and those of chapters not reached yet:
        // with BestChapter 3, a Vchapter of 4 is skipped.
        if (skill.Passive || skill.MaxLv <= 0 || skill.Vchapter > BestChapter()) continue;
        const Ref<IngameSkillCard> card = CardAt<IngameSkillCard>(m_Grid->Owner(), index++, *go_skillprefab);
        card->Set(&skill);
        card->Set_Click();
        // One listed skill below its top level is enough to allow a purchase.
        CanUpgrade |= skill.OutGameLv < skill.MaxLv;
    }
    const int bought = Table_Skill::Instance()->EnchantCount();
    label_enchantcount->SetText(Localize("EnchantCount", bought));
    NeedMoney = CanUpgrade ? Offers::EnchantGold(bought) : 0;
    label_upgradePrice->SetText(CanUpgrade ? std::to_string(NeedMoney) : "Max");
    go_btnSkillLvUp->SetActive(CanUpgrade);
}

void Lobby_SkillEnchant::OnClick_Upgrade() {
    // The player may enchant again while the last card still blinks, and must then pay the new price.
    if (reveal_) {
        // Stopping Reveal also drops the Initiate at its end, so it is called here; otherwise
        // NeedMoney would still be the price before the last level.
        StopRoutine(reveal_);
        Initiate();
    }
    if (!UserInfoManager::Instance()->Check_EnoughMoney(eCurrencyType::GO, NeedMoney, true)) return;
    // NeedMoney is 0 when nothing can be raised, so the check above asks for no gold before this
    // message.
    if (!CanUpgrade) return ShowPopup(Localize("NoMoreLevelUpSkill"));
    DontTouch::Instance()->Set(true);
    Audio::Play(m_AudioClip);
    const Ref<Object> effect = KXUtil::Get_Clone("UI/Prefab/Effect/SkillEnchantEffect", nullptr, {}, Vec3(2));
    ServerInfo::Instance()->SkillLevelUp(Bind(this, &Lobby_SkillEnchant::OnRaised, effect),
                                         [effect] { EndEffect(effect); });
}

void Lobby_SkillEnchant::OnRaised(Ref<Object> effect, eSkill skill) {
    // Max stands for no skill at all, so no level is raised and the effect and the touch block are
    // ended here instead of in Reveal.
    if (skill == eSkill::Max) {
        EndEffect(effect);
        DontTouch::Instance()->Set(false);
        return ShowPopup(Localize("NoMoreLevelUpSkill"));
    }
    // Stored before Reveal starts, so a reveal that is cut short can't lose the level.
    Table_Skill::Instance()->Skill_OutGameLevelUp(skill);
    reveal_ = StartTask(Reveal(effect, skill));
}

Routine Lobby_SkillEnchant::Reveal(Ref<Object> effect, eSkill skill) {
    ReplayWhiteFlash(go_whitescreen);
    co_await RealTime(100);
    EndEffect(effect);
    co_await RealTime(400);
    // Touches return after 500 ms, before the scrolling and blinking that a new tap may interrupt.
    DontTouch::Instance()->Set(false);

    // A skill without a card on the page skips the show and goes straight to the refresh.
    if (const Ref<IngameSkillCard> card = CardOf(skill)) {
        m_ScrollView->GlideTo(card->Owner(), kGlideStrength);
        co_await RealTime(500);
        const RoutineId blinking = card->Blink();
        co_await EndOf(blinking);
        card->SetActive_Select(true);
        co_await RealTime(1000);
    }
    Initiate();
    Lobby::Instance()->Set_NewLockUI();
}

Ref<IngameSkillCard> Lobby_SkillEnchant::CardOf(eSkill skill) const {
    for (const Ref<IngameSkillCard> card : m_Grid->Owner().GetAllInChildren<IngameSkillCard>()) {
        if (card->Get_SkillData()->SkillID == skill) return card;
    }
    return nullptr;
}

}  // namespace ql
