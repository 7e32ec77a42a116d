/*
 * Keeps a recipe for each monster kind and links a new state machine to its monster.
 * `MonsterActor` looks up the recipe when it starts, makes the machine and calls `Monsterinit`
 * before the first change of state.
 */
#include "actors/monster/MonsterAction.h"

#include "actors/monster/MonsterActor.h"
#include "framework/KXMath.h"

namespace ql {
namespace {

std::map<eMonster, MonsterAction::Recipe>& Recipes() {
    // Built on first use, so kinds can register even during static initialisation.
    static std::map<eMonster, MonsterAction::Recipe> recipes;
    return recipes;
}

}  // namespace

void MonsterAction::Register(eMonster kind, Recipe recipe) {
    Recipes()[kind] = std::move(recipe);
}

const MonsterAction::Recipe& MonsterAction::RecipeOf(eMonster kind) {
    const auto found = Recipes().find(kind);
    if (found == Recipes().end()) throw std::runtime_error("monster kind " + EnumName(kind) + " has no behaviour");
    return found->second;
}

void MonsterAction::Monsterinit(Animation* animation, MonsterActor* pActor) {
    // Idle is current but not yet entered, so a change to it only calls `OnEnter`, with frame 0.
    init(animation, pActor, eAction::Idle);
    monster_ = pActor;
}

Shot MonsterAction::AimedShot(Vec3 target) {
    const Vec3 bone = monster_->m_trArrowCrateBone->Position();
    return {.vPos = bone,
            .vDirection = KXMath::GetDirection(bone, target, true),
            .qvAction = this,
            .fSpeed = monster_->m_MonsterData.AttackSpeed};
}

}  // namespace ql
