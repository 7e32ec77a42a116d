#pragma once

#include <cstdint>

#include "data/records/ChapterServerData.h"

namespace ql {

class Reply;
struct Inventory;

// What the back end sends of the account, read into the player-state store and the tables.

/// The reply of "GetUserReadOnlyData".
void ApplyUserData(const Reply& data);
/// The totals of both box keys.
void ApplyKeys(const Reply& data);
/// The currencies and the energy's recharge record.
void ApplyCurrencies(const Inventory& inventory, bool refreshTopBar);
void ApplyItems(const Inventory& inventory);
/// Adds an item unless it is there already, as after a reply that came twice.
void AddOwnedItem(std::int64_t seq, eEquipType type, eGrade grade, std::uint8_t level = 1);
/// What a run may drop, and its start skills.
ChapterServerData ReadGrant(const Reply& data);

}  // namespace ql
