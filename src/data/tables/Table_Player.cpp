/*
 * Takes the selected heroine by position: number 1 is row 0, and 0 or a number past the end
 * throws.
 */
#include "data/tables/Table_Player.h"

#include "data/UserInfoManager.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Table_Player);

const PlayerData& Table_Player::Selected() const {
    return list_PlayerData.at(UserInfoManager::Instance()->m_iSelectPlayer - 1);
}

}  // namespace ql
