/*
 * Deals eleven shuffled prizes onto cards, runs a light over them and hands out the one it picks.
 * `Set` must come first, since the spin draws its winner from the prizes dealt there. A tap on
 * start launches `Spin`, which settles the winner before the light moves, waits for the card to
 * blink, then awards the prize and closes the screen.
 */
#include "stage/choices/Boss_SkillSelect.h"

#include "actors/heroine/PCActor.h"
#include "data/UserInfoManager.h"
#include "data/records/Truncate.h"
#include "data/tables/Table_Skill.h"
#include "framework/Single.h"
#include "framework/screens/Clones.h"
#include "platform/core/Random.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "stage/MonsterInfo.h"
#include "stage/choices/SkillInfoController.h"
#include "stage/hud/InGameUIMgr.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {
namespace {

constexpr int kHeals = 3;
constexpr int kShowers = 4;
constexpr int kSkills = 4;
constexpr int kNoCard = -1;
constexpr double kStepMilliseconds = 100;
constexpr float kHealShare = 0.2f;
constexpr int kCoins = 10;
constexpr int kCoinGoldPerChapter = 10;

std::vector<BossSkillData> DrawPrizes() {
    Random& random = Random::Play();
    const std::vector<SkillData*> pool = Table_Skill::Instance()->Get_RealAllSkillData();
    std::vector<BossSkillData> prizes(kHeals, {.Heal = true});
    // Fills slots 3 to 10 with gold. The loop below turns 3 to 6 into skills, which leaves four
    // showers; with an empty skill pool all eight stay gold.
    prizes.resize(kHeals + kShowers + kSkills, {.Gold = true});
    for (int i = 0; i < kSkills && !pool.empty(); ++i) {
        // Each draw is made from the whole pool, so the same skill can turn up on two cards.
        prizes.at(kHeals + i) = {.m_SkillData = pool.at(random.Index(pool.size()))};
    }
    // Not std::shuffle, whose draws differ from one standard library to another.
    for (int i = std::ssize(prizes) - 1; i > 0; --i) std::swap(prizes.at(i), prizes.at(random.Index(i + 1)));
    return prizes;
}

}  // namespace

QL_COMPONENT(Boss_SkillSelect);

void Boss_SkillSelect::Describe(Members& members) {
    QL_FIELDS(tfs_parent, go_card, startButton_);
    QL_HANDLERS(OnClick_Start);
}

void Boss_SkillSelect::Set() {
    Owner().SetActive(true);
    startButton_->SetUsable(true);
    totallist = DrawPrizes();
    // The scene has to supply exactly eleven slots. One more would ask for a prize that doesn't
    // exist, and with fewer the winner might have no card.
    for (int slot = 0; slot < std::ssize(tfs_parent); ++slot) CardIn(slot).Set(totallist.at(slot));
}

void Boss_SkillSelect::OnClick_Start() {
    // `Touch` stays set until `Spin` ends, so a second tap can't start another spin.
    if (std::exchange(Touch, true)) return;
    startButton_->SetUsable(false);
    StartTask(Spin());
}

Routine Boss_SkillSelect::Spin() {
    const int cards = std::ssize(totallist);
    const int winner = Random::Play().Index(cards);
    // One full round, then on to the card just before the winner. For winner 3 there are 14 steps,
    // the last of which lights slot 2, and then card 3 blinks.
    for (int step = 0; step < cards + winner; ++step) {
        LightOnly(step % cards);
        co_await RealTime(kStepMilliseconds);
    }
    LightOnly(kNoCard);
    const RoutineId blinking = CardIn(winner).Blink();
    // The prize waits for the blinking to end, so the screen doesn't close over it.
    co_await EndOf(blinking);
    Award(totallist.at(winner));
    Owner().SetActive(false);
    Single::InGameUI()->ShowJoystick(true);
    Touch = false;
}

Boss_SkillSelectCard& Boss_SkillSelect::CardIn(int slot) const {
    return *CardAt<Boss_SkillSelectCard>(*tfs_parent.at(slot), 0, *go_card);
}

void Boss_SkillSelect::LightOnly(int position) {
    // `kNoCard` matches no slot, so passing it puts every light out.
    for (int slot = 0; slot < std::ssize(tfs_parent); ++slot) CardIn(slot).Set_Select(slot == position);
}

void Boss_SkillSelect::Award(const BossSkillData& prize) {
    PCActor& heroine = *MonsterInfo::Instance()->pPCActor;
    if (prize.Heal) {
        heroine.SetHp(TruncatedProduct(heroine.Get_MaxHP(), kHealShare), true, nullptr, true);
    } else if (prize.Gold) {
        // The coin count is fixed and the value grows with the chapter: chapter 3 passes 10 coins
        // and a value of 30.
        ObjectPoolMgr::Instance()->ShowerGold(heroine.Owner(), kCoins, SelectedChapter() * kCoinGoldPerChapter);
    } else {
        // With neither flag set, `DrawPrizes` has filled in the skill, so the pointer can be
        // followed.
        UserInfoManager::Instance()->Add_Skill(*prize.m_SkillData);
        Single::InGameUI()->m_pSkillInfoController->SetSkillInfo(*prize.m_SkillData);
    }
}

}  // namespace ql
