#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Calls further monsters into the room, with less HP and no loot.
class SummonsAction : public MonsterState {
public:
    struct Options {
        /// Seconds until they appear, and the range of the state's whole length.
        float fSummonTime = 0;
        float fMin = 0;
        float fMax = 0;
        eAction eNextAction = eAction::None;
        /// `iCount` are drawn from these templates of "Monster/"; without any, the table row says.
        std::vector<std::string> arrSummonsList;
        int iCount = 0;
    };

    SummonsAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(std::move(options)) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    bool IsRoomFull() const;
    void SummonAll() const;

    const Options options_;
    float m_fAccumSummonTime = 0;
    float m_fNextActionTime = 0;
    bool m_bOne = true;
};

/// Puts a monster that drops no loot into the room.
Ref<MonsterActor> Summon(const std::string& name, Vec3 position);

}  // namespace ql
