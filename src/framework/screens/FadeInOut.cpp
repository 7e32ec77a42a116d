/*
 * Shows an opaque cover, then thins it by each frame's time once Start_Fade has set StartAlpha.
 * Set clears that flag, so a new cover stays up until the next Start_Fade.
 */
#include "framework/screens/FadeInOut.h"

#include "data/UserInfoManager.h"
#include "framework/KXUtil.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Panel.h"

namespace ql {
namespace {

constexpr int kTips = 11;

}  // namespace

QL_COMPONENT(FadeInOut);

Ref<FadeInOut> FadeInOut::Instance() {
    return KeptClone(_ins, "ETC/FadeInOut");
}

void FadeInOut::OnCreated() {
    m_Panel = Owner().Get<Panel>();
    label_tip = Owner().GetInChildren<Label>();
}

void FadeInOut::Set() {
    Owner().SetActive(true);
    m_Panel->SetAlpha(1);
    StartAlpha = false;
    const bool beforeRun = UserInfoManager::Instance()->CurStage <= 0;
    // The number is padded to two digits, so 7 looks up "Tip07".
    label_tip->SetText(beforeRun ? Localize(fmt::format("Tip{:02}", KXUtil::RandomRange(1, kTips))) : "");
}

void FadeInOut::OnUpdate() {
    if (!StartAlpha) return;
    // Tested before the subtraction, so the object goes off in the update after its alpha reached
    // 0.
    if (m_Panel->Alpha() <= 0) Owner().SetActive(false);
    m_Panel->SetAlpha(m_Panel->Alpha() - Time::Delta());
}

}  // namespace ql
