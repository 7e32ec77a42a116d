#pragma once

#include "platform/core/Enum.h"

namespace ql {

/// The weapon in the heroine's hands.
QL_ENUM(eWeaponModel, Bow, Dagger, Spear, LSword, Wand);

}  // namespace ql
