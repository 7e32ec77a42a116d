/*
 * Leads a new player from the terms to the first steps. It starts at kTerms as soon as it is
 * created; OnClick_Start sends the consent and moves on to kChoosing. Go_Step is public, so code
 * outside can move it further.
 */
#include "stage/screens/TutorialUI.h"

#include "framework/KXUtil.h"
#include "framework/OptionManager.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(TutorialUI);

void TutorialUI::Describe(Members& members) {
    QL_FIELDS(label_agree1, label_agree2, gos_step);
    QL_HANDLERS(OnClick_TermsofService, OnClick_EULA, OnClick_Start);
}

void TutorialUI::OnCreated() {
    instance_ = this;
    label_agree1->SetText("[u]" + Localize("TermsofService"));
    label_agree2->SetText("[u]" + Localize("EULA"));
    Go_Step(kTerms);
}

void TutorialUI::Go_Step(int step) {
    // The step is the index, so gos_step must keep the order of Step.
    KXUtil::InActivateObjects(gos_step, step);
}

void TutorialUI::OnClick_TermsofService() {
    OptionManager::Instance()->Open_TermsofService();
}

void TutorialUI::OnClick_EULA() {
    OptionManager::Instance()->Open_EULA();
}

void TutorialUI::OnClick_Start() {
    ServerInfo::Instance()->Send_Agree();
    Go_Step(kChoosing);
}

}  // namespace ql
