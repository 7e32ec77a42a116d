/*
 * Fades the three animations into their idle clips when EndMove is called.
 */
#include "server/MainPCRunController.h"

#include "platform/animation/Animation.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(MainPCRunController);

void MainPCRunController::Describe(Members& members) {
    QL_FIELDS(arrAni);
    QL_HANDLERS(EndMove);
}

void MainPCRunController::EndMove() {
    constexpr float kFadeSeconds = 0.2f;
    constexpr std::array kClips{"Priest_BattleIdle", "LSword_BattleIdle", "Bow_BattleIdle"};
    // Clips and animations pair up by position, so arrAni must hold the priest, the sword and the
    // bow in that order.
    for (size_t i = 0; i < kClips.size(); ++i) arrAni[i]->FadeTo(kClips[i], kFadeSeconds);
}

}  // namespace ql
