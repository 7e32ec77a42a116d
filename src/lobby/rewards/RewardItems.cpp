/*
 * Shows granted rewards as a grid of cards that pop in one by one. A filling starts with Initiate,
 * adds cards with Add_Item and finishes with Add_End, which plays the sound, sizes the grid and
 * starts the delayed layout; both Set overloads run that whole sequence. cardCount_ carries the
 * state between the steps, setting each card's delay and finally the grid's scale.
 */
#include "lobby/rewards/RewardItems.h"

#include "data/records/ChapterRewardData.h"
#include "framework/screens/SoundManager.h"
#include "lobby/rewards/RewardItemCard.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/motion/Tween.h"

namespace ql {
namespace {

/// The cards pop in one after another.
constexpr float kFirstCardDelay = 0.12f;
constexpr float kCardInterval = 0.07f;
constexpr float kPopSeconds = 0.3f;
/// A few cards are shown larger.
constexpr int kFewCards = 3;
constexpr float kFewCardsScale = 1.35f;

}  // namespace

QL_COMPONENT(RewardItems);

Ref<RewardItems> RewardItems::Instance() {
    return SceneClone(_ins, "UI/Prefab/RewardItems", nullptr, Vec3(-4000));
}

void RewardItems::Describe(Members& members) {
    QL_FIELDS(m_Grid, go_cardPrefab);
    QL_HANDLERS(OnClick_Back);
}

void RewardItems::Initiate() {
    Show(Bind(this, &RewardItems::OnClick_Back));
    DestroyCards(*m_Grid);
    // The next filling starts its delays from the first card again.
    cardCount_ = 0;
}

void RewardItems::Add_Item(eGoods goods, int amount) {
    AddCard()->Set(goods, amount);
}

void RewardItems::Add_Item(eEquipType item, eGrade grade) {
    AddCard()->Set(item, grade);
}

void RewardItems::Add_End() {
    SoundManager::Instance()->PlaySound("GetItem");
    // Needs the final count, so it must follow the last Add_Item: three cards are drawn at 1.35,
    // four at 1.
    m_Grid->Owner().SetLocalScale(Vec3(cardCount_ <= kFewCards ? kFewCardsScale : 1));
    StartTask(LayOutSoon());
}

void RewardItems::Set(eGoods goods, int amount) {
    Initiate();
    Add_Item(goods, amount);
    Add_End();
}

void RewardItems::Set(const ChapterRewardData& crd) {
    Initiate();
    if (crd.Energy > 0) Add_Item(eGoods::a06_Money_EN, crd.Energy);
    if (crd.Gem > 0) Add_Item(eGoods::a02_Money_GE, crd.Gem);
    // Key tells which key is granted, not how many: 2 gives one a04_Key2.
    if (crd.Key == 1) Add_Item(eGoods::a03_Key1, 1);
    if (crd.Key == 2) Add_Item(eGoods::a04_Key2, 1);
    Add_End();
}

Ref<RewardItemCard> RewardItems::AddCard() {
    const Ref<Object> card = KXUtil::Get_Clone(*go_cardPrefab, m_Grid->Owner(), {}, Vec3(0));
    // The count rises after it is used, so the first card waits 0.12 s and the third 0.12 + 0.07 *
    // 2 = 0.26 s.
    const float delay = kFirstCardDelay + kCardInterval * cardCount_++;
    AddTween<ScaleTween>(*card, {.to = Vec3(1), .duration = kPopSeconds, .delay = delay, .ease = Ease::Back});
    return card->Get<RewardItemCard>();
}

Routine RewardItems::LayOutSoon() {
    // Waits one second of real time before laying out the grid.
    co_await RealTime(1);
    m_Grid->LayOut();
}

}  // namespace ql
