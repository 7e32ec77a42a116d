/*
 * Offers one revive and carries the choice through payment to the heroine's return. Set shows the
 * ways to pay and starts the countdown; a choice stops it and goes to the server through Request.
 * A grant leads by OnPaid to PC_Reincarnation, with a video in between if that was the price,
 * while a refusal starts the countdown afresh. If the countdown runs out or the player closes the
 * popup, the run ends in defeat. IsInGameReincarnation marks the revive as used.
 */
#include "stage/screens/ReincarnationPopup.h"

#include "actors/heroine/PCActor.h"
#include "data/RunSave.h"
#include "data/UserInfoManager.h"
#include "framework/Single.h"
#include "framework/screens/BackKeyManager.h"
#include "framework/screens/Clones.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/widgets/Label.h"
#include "server/AdManager.h"
#include "server/ServerInfo.h"
#include "stage/MonsterInfo.h"
#include "stage/StageRules.h"
#include "stage/hud/InGameUIMgr.h"

namespace ql {
namespace {

constexpr int kCountFrom = 5;

bool HasTicketToUse(const UserInfoManager& user) {
    return user.Reincarnation > 0 && !user.IsInGameReincarnation;
}

}  // namespace

QL_COMPONENT(ReincarnationPopup);

Ref<ReincarnationPopup> ReincarnationPopup::Instance() {
    return SceneClone(_ins, "UI/InGamePrefab/ReincarnationPopup");
}

void ReincarnationPopup::Withdraw() {
    if (_ins) _ins->Close();
}

void ReincarnationPopup::Describe(Members& members) {
    QL_FIELDS(go_btnAD, label_remainTime, label_remain, label_gem, label_ramnentAD, ac_CountDown, goItem, goGem);
    QL_FIELDS(gemButton_);
    QL_HANDLERS(OnClick_Reincarnation, OnClick_UseGem, OnClick_AD, OnClick_Close);
}

void ReincarnationPopup::Set(Ref<PCActor> pc) {
    if (!pc || Single::InGameUI()->IsRunDecided()) return;
    // A second fall in the same run gets no offer and goes straight to the result.
    if (UserInfoManager::Instance()->IsInGameReincarnation) return OnClick_Close();
    BackKeyManager::Instance()->Add_BackKeyAction(Bind(this, &ReincarnationPopup::OnClick_Close));
    Owner().SetActive(true);
    m_PC = pc;
    ShowWaysToPay();
    RestartCountDown();
}

void ReincarnationPopup::ShowWaysToPay() {
    const UserInfoManager& user = *UserInfoManager::Instance();
    // The run allows one revive, so 1 or 0 is shown however many tickets are held.
    label_remain->SetText(Localize("RemainingResurrected", HasTicketToUse(user) ? 1 : 0));
    label_gem->SetText(std::to_string(user.Get_Money(eCurrencyType::GE)));
    label_ramnentAD->SetText(Localize("Remainingads", static_cast<int>(user.ReincarnationAD)));
    go_btnAD->SetActive(user.ReincarnationAD != 0 && AllowsVideoRevive(SelectedChapter(), user.CurStage));
    goItem->SetActive(user.Reincarnation > 0);
    goGem->SetActive(user.Reincarnation <= 0);
    gemButton_->SetUsable(user.Check_EnoughMoney(eCurrencyType::GE, Reincarnation_Gem));
}

void ReincarnationPopup::RestartCountDown() {
    // One countdown at a time: a second would write to the same label, and the older one would end
    // the run early.
    StopAllRoutines();
    StartRoutine(CountDown());
}

// Shows 5 down to 0, one second each, and waits one second more: 7 seconds in all.
Routine ReincarnationPopup::CountDown() {
    for (int left = kCountFrom; left >= 0; --left) {
        label_remainTime->SetText(std::to_string(left));
        label_remainTime->Owner().Get<Tween>()->Restart();
        Audio::Play(ac_CountDown);
        co_await Seconds(1);
    }
    co_await Seconds(1);
    OnClick_Close();
}

void ReincarnationPopup::OnClick_Reincarnation() {
    if (HasTicketToUse(*UserInfoManager::Instance())) Request(Payment::Ticket);
}

void ReincarnationPopup::OnClick_UseGem() {
    if (UserInfoManager::Instance()->Check_EnoughMoney(eCurrencyType::GE, Reincarnation_Gem)) Request(Payment::Gems);
}

void ReincarnationPopup::OnClick_AD() {
    Request(Payment::Video);
}

void ReincarnationPopup::Request(Payment payment) {
    // The countdown must not give the run up while the server is deciding.
    StopAllRoutines();
    // Sends 0 for a ticket, 1 for gems and 2 for a video, so reordering Payment would change what
    // the server is told.
    ServerInfo::Instance()->Reincarnation(static_cast<std::uint8_t>(payment),
                                          Bind(this, &ReincarnationPopup::OnPaid, payment),
                                          Bind(this, &ReincarnationPopup::RestartCountDown));
}

// Runs once the server has agreed, so nothing is deducted for a refusal. A video is counted as
// used before it plays.
void ReincarnationPopup::OnPaid(Payment payment) {
    UserInfoManager& user = *UserInfoManager::Instance();
    switch (payment) {
        case Payment::Ticket: --user.Reincarnation; return PC_Reincarnation();
        case Payment::Gems: user.Add_Money(eCurrencyType::GE, -Reincarnation_Gem); return PC_Reincarnation();
        case Payment::Video:
            --user.ReincarnationAD;
            // The offer is still there after a video that is closed early.
            ShowWaysToPay();
            return AdManager::Instance()->Show_Ad(Bind(this, &ReincarnationPopup::PC_Reincarnation));
    }
}

void ReincarnationPopup::PC_Reincarnation() {
    // The run may have been decided while the server or the video kept her waiting.
    if (Single::InGameUI()->IsRunDecided()) return;
    UserInfoManager::Instance()->IsInGameReincarnation = true;
    KXUtil::Save_PCReincarnation(true);
    m_PC->ResetResurrectionTime();
    Audio::Play({"Revive"});
    MonsterInfo::Instance()->ReTargetPc();
    // Not OnClick_Close, which would show the defeat of a run that goes on.
    Close();
}

void ReincarnationPopup::Close() {
    BackKeyManager::Instance()->Del_BackKeyAction(Bind(this, &ReincarnationPopup::OnClick_Close));
    Owner().SetActive(false);
}

void ReincarnationPopup::OnClick_Close() {
    Close();
    Single::InGameUI()->Show_IngameEndResult(false);
}

}  // namespace ql
