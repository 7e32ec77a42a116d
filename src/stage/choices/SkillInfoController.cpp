/*
 * Fills the skill banner from one record and replays its slide. `SetSkillInfo` writes the texts
 * and the icon, then gathers the position tweens below its object, inactive ones included, and
 * restarts each, so a second call plays the motion again.
 */
#include "stage/choices/SkillInfoController.h"

#include "data/records/SkillData.h"
#include "platform/scene/Members.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

QL_COMPONENT(SkillInfoController);

void SkillInfoController::Describe(Members& members) {
    QL_FIELDS(m_labelName, m_labelInfo, icon_);
}

void SkillInfoController::SetSkillInfo(const SkillData& pData) {
    m_labelName->SetKey(pData.Name);
    m_labelInfo->SetKey(pData.Desc);
    icon_->SetName(pData.Icon);
    m_arrTweenPosition = Owner().GetAllInChildren<PositionTween>(Search::IncludeInactive);
    for (const Ref<PositionTween> tween : m_arrTweenPosition) {
        tween->Owner().SetActive(true);
        tween->Restart();
    }
}

}  // namespace ql
