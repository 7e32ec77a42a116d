/*
 * Brings new monsters into the room, both for a summoning state and for other states that call
 * Summon directly. The state checks on entry whether the room is full, then runs two timers side
 * by side, one for the summoning and one for its own end.
 */
#include "actors/states/SummonsAction.h"

#include "actors/Amounts.h"
#include "actors/Draws.h"
#include "platform/scene/Templates.h"
#include "stage/MonsterInfo.h"

namespace ql {

Ref<MonsterActor> Summon(const std::string& name, Vec3 position) {
    const Ref<Object> body = Templates::Clone("Monster/" + name, {.position = position});
    const Ref<MonsterActor> monster = body->Get<MonsterActor>();
    // Without Spoil a summoned monster's death gives neither loot nor hearts, though it still
    // gives experience.
    monster->Spoil = false;
    MonsterInfo::Instance()->AddMonster(body);
    return monster;
}

void SummonsAction::OnEnter(eAction state, int iFrame) {
    MonsterState::OnEnter(state, iFrame);
    m_bOne = !IsRoomFull();
    m_fAccumSummonTime = options_.fSummonTime;
    // A full room clears the flag and the timer, and the state is left at once.
    m_fNextActionTime = m_bOne ? KXUtil::RandomRange(options_.fMin, options_.fMax) : 0;
    if (!m_bOne) ChangeTo(options_.eNextAction);
}

bool SummonsAction::IsRoomFull() const {
    switch (Monster().m_eMonster) {
        // With table id 3006 the room is full from a headcount of 3, otherwise from 2.
        case eMonster::CoffinBoss: return RoomHeadcount() > (Monster().MonsterTableID == 3006 ? 2 : 1);
        case eMonster::Chapter3SkeletonKingBoss: return RoomHeadcount() > 1;
        case eMonster::RockGolemBoss: return RoomHeadcount() > 2;
        default: return false;
    }
}

void SummonsAction::OnFixedUpdate(eAction) {
    // Summoning is tested first, so it still happens when both timers end in the same step.
    if (RunsOut(m_fAccumSummonTime) && Once(m_bOne)) SummonAll();
    if (RunsOut(m_fNextActionTime)) ChangeTo(options_.eNextAction);
}

void SummonsAction::SummonAll() const {
    const bool listed = !options_.arrSummonsList.empty();
    for (int i = 0; i < (listed ? options_.iCount : Numbers().SummonsCount); ++i) {
        const Vec3 spot = FreeSpot(i % 2 == 0 ? -kForward : kForward, 0.8f);
        MonsterData& numbers =
            Summon(listed ? RandomEntry(options_.arrSummonsList) : Numbers().Summons, spot)->m_MonsterData;
        // A maximum of 55 becomes 38, for both values.
        numbers.HP = numbers.MaxHP = TruncatedProduct(numbers.MaxHP, 0.7f);
    }
}

}  // namespace ql
