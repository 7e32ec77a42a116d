/*
 * Fills one milestone's card with its condition, its rewards and its state: claimed, next in line
 * or neither.
 */
#include "lobby/chapters/ChapterStageRewardCard.h"

#include "data/UserInfoManager.h"
#include "data/tables/Table_ChapterReward.h"
#include "lobby/TwinLabels.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {
namespace {

constexpr Color kNextColor{1, 0.92f, 0.016f, 1};
constexpr Color kOtherColor{0.7f, 0.7f, 0.7f, 1};

}  // namespace

QL_COMPONENT(ChapterStageRewardCard);

void ChapterStageRewardCard::Describe(Members& members) {
    QL_FIELDS(label_name1, label_name2, label_stage, sprite_bg, claimedMark_, gos_reward, sprites_reward, labels_reward);
}

void ChapterStageRewardCard::Set(const ChapterRewardData& crd) {
    SetTwinText(label_name1, label_name2, Localize("StageClearCondition", crd.Stage));
    label_stage->SetText(std::to_string(crd.Chapter));
    const bool claimed = UserInfoManager::Instance()->ChapterStageInfo.HasClaimed(crd.Chapter, crd.Stage);
    // This compares addresses, not contents, so `crd` must be the table's own entry. A copy would
    // never be highlighted.
    const bool isNext = !claimed && &crd == &Table_ChapterReward::Instance()->Get_TargetChapterStage();
    sprite_bg->color = isNext ? kNextColor : kOtherColor;
    claimedMark_->SetActive(claimed);

    labels_reward[kEnergy]->SetText(fmt::format("x{}", crd.Energy));
    labels_reward[kGems]->SetText(fmt::format("x{}", crd.Gem));
    // The amount is fixed, because Key is a number that picks the sprite and not a count.
    labels_reward[kKey]->SetText("x1");
    gos_reward[kKey]->SetActive(crd.Key > 0);
    // A Key of 2 shows the sprite "key2", while 0 leaves the slot hidden and its sprite untouched.
    if (crd.Key > 0) sprites_reward[kKey]->SetName(fmt::format("key{}", crd.Key));
}

}  // namespace ql
