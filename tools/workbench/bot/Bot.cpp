/*
 * Plays the game by looking at its scene and sending touches to the driver, one frame per step. On
 * every sixth frame it glances: while the heroine can fight, the footwork picks a heading;
 * otherwise the finger is lifted and, on every sixtieth frame, whatever is open gets an answer.
 * The heading outlasts the glance, and the frames in between keep dragging the finger that way.
 * What it perceives in a fight is mixed into a running digest.
 */
#include "workbench/bot/Bot.h"

#include <bit>

#include "actors/heroine/PCActor.h"
#include "data/records/SkillData.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Screen.h"
#include "platform/ui/controls/Button.h"
#include "stage/MonsterInfo.h"
#include "stage/choices/Boss_SkillSelect.h"
#include "stage/choices/IngameSkillCard.h"
#include "stage/hud/InGameUIMgr.h"
#include "stage/screens/InGameEndResult.h"
#include "stage/screens/ReincarnationPopup.h"
#include "stage/screens/TutorialUI.h"
#include "workbench/Driver.h"

namespace ql {
namespace {

constexpr int kFramesPerGlance = 6;
/// It takes this long over a screen.
constexpr int kFramesPerAnswer = 60;

/// Where on the screen it puts its finger down.
const Vec2 kThumb(0.5f, 0.75f);

/// Higher is better.
int Liking(eSkill skill, float hpRatio) {
    using enum eSkill;
    // The order is the ranking: of the 23 skills the first scores 24, the last 2, and one that
    // isn't listed 1.
    static constexpr eSkill kFavourites[] = {a002_Twoshot,
                                             a001_Multishot,
                                             a004_DamageUP_100,
                                             a006_AttackSpeedUP_20Per,
                                             a016_Rebound,
                                             a021_Blaze,
                                             a022_Poison,
                                             a005_DamageUP_50,
                                             a014_Heal_MobDie_1Per,
                                             a034_RoomBlessings,
                                             a037_BloodRevenge,
                                             a052_BossMassMurderer,
                                             a012_MaxHPUP_20Per,
                                             a007_CriticalChanceUP_10,
                                             a008_CriticalDamageUP_20,
                                             a015_Iinvincibility,
                                             a041_MasterAvoidance,
                                             a036_BlessingArmor,
                                             a023_Freeze,
                                             a018_Slantshot,
                                             a009_Pury_LowHP,
                                             a031_Shield,
                                             a026_Homming};
    // Below 55% health this beats every favourite; above, it falls behind even an unlisted skill.
    if (skill == a028_NowHeal) return hpRatio < 0.55f ? 100 : 0;
    return static_cast<int>(std::end(kFavourites) - std::ranges::find(kFavourites, skill)) + 1;
}

/// How much it wants to tap that button; 0 for not at all.
int Appeal(const Object& button) {
    if (button.GetInParents<TutorialUI>()) return button.name == "Start" ? 1000 : 0;
    // All the buttons here are worth the same, so the first usable one is taken.
    if (button.GetInParents<Boss_SkillSelect>()) return 1;
    const Ref<IngameSkillCard> card = button.GetInParents<IngameSkillCard>();
    // The 1 on top keeps a card that scores 0 tappable, for when nothing better is offered.
    return card ? 1 + Liking(card->Get_SkillData()->SkillID, Scenes::FindFirst<PCActor>()->HpRatio()) : 0;
}

}  // namespace

bool Bot::Play(double seconds) {
    bool goesOn = true;
    for (double played = 0; goesOn && played < seconds; played += Driver::kFrameSeconds) goesOn = Step();
    return goesOn;
}

// The end is only noticed at a glance, so a few frames may still run after the result appears. The
// call that returns false runs no frame.
bool Bot::Step() {
    const Ref<InGameUIMgr> display = InGameUIMgr::Instance();
    const Ref<PCActor> heroine = RoomHeroine();
    if (++frame_ % kFramesPerGlance == 0) {
        if (heroine && !heroine->IsDown() && display->IsJoystickShown()) {
            Fight();
        } else {
            // The steering finger has to be up before an answer taps with it.
            Rest();
            if (!display || Scenes::FindFirst<InGameEndResult>()) return false;
            if (frame_ % kFramesPerAnswer == 0) Answer();
        }
    }
    // The stick only hears of a finger that moves.
    const Vec2 size = driver_.Options().size;
    // The reach changes with every frame: on a screen 1000 wide the finger goes back and forth
    // between 250 and 260 from the thumb's place, so it moves even while the heading stays.
    const float reach = size.x * (frame_ % 2 == 0 ? 0.25f : 0.26f);
    if (heading_ != Vec2(0)) driver_.MoveTo(size * kThumb + Vec2(heading_.x, -heading_.y) * reach);
    driver_.Frame();
    return true;
}

void Bot::Fight() {
    const MonsterInfo& room = *MonsterInfo::Instance();
    // What the footwork remembers, such as blocked cells and the time of the last progress,
    // belongs to one room, so a new room starts it afresh.
    if (std::exchange(room_, MonsterInfo::Instance()) != room_) footwork_ = {};
    const Vec2 heroine = OnFloor(room.pPCActor->GetPosition());
    Steer(footwork_.Decide(
        heroine, room.goPortal->IsActive() ? std::optional(OnFloor(room.goPortal->Position())) : std::nullopt));
    // Has to follow the decision above, which is what refreshes the monsters' health in the sight.
    for (const float value : {heroine.x, heroine.y, room.pPCActor->HpRatio(), footwork_.Seen().monsterHealth})
        Record(value);
}

void Bot::Answer() {
    // Backing out declines the revive, before any of the popup's buttons is weighed.
    if (Scenes::FindFirst<ReincarnationPopup>()) return driver_.Back();
    int most = 0;
    Vec2 best;
    for (const auto& [button, point] : Screen::Current().Buttons()) {
        const int appeal = button->IsUsable() ? Appeal(button->Owner()) : 0;
        // Only a higher appeal replaces the best, so the first of equals stays, and a button worth
        // 0 is never tapped.
        if (appeal <= most) continue;
        most = appeal;
        best = point;
    }
    // Buttons and taps count their height from opposite edges: on a screen 1000 high, 200 becomes
    // 800.
    if (most > 0) driver_.TapAt({best.x, driver_.Options().size.y - best.y});
}

void Bot::Steer(Vec2 direction) {
    // Only going from rest to a heading presses, and only the way back releases. A turn from one
    // heading to another leaves the finger down, and the next step drags it there.
    const bool wasDown = std::exchange(heading_, direction) != Vec2(0);
    if (direction == Vec2(0) && wasDown) driver_.Release();
    if (direction != Vec2(0) && !wasDown) driver_.Press(Vec2(driver_.Options().size) * kThumb);
}

void Bot::Record(float value) {
    // Takes the exact bits, so even a difference in a float's last digit shows. Multiplying after
    // each value makes their order count too.
    hash_ = (hash_ ^ std::bit_cast<uint32_t>(value)) * 1099511628211u;
}

}  // namespace ql
