#pragma once

#include <cstdint>

#include "data/records/AttendanceData.h"
#include "platform/scene/Component.h"

namespace ql {

class AttendancePopup;
class Label;
class RewardItemCard;
class Sprite;

/// One day of the calendar.
class AttendanceCard : public Component {
public:
    void Describe(Members& members) override;

    void Set(const AttendanceData& ad, Ref<AttendancePopup> ap);
    void OnClick_Get();
    /// With `ad` the reward is doubled.
    void Get_Attendance(bool ad);

private:
    void OnClaimed(int amount, std::int64_t seq, eEquipType item);

    Ref<Sprite> sprite_flag;
    Ref<Label> label_day;
    Ref<Object> tf_cardParent, go_card;
    /// The marks of a day that is claimed, and of the one that can be.
    Ref<Object> go_get, go_canGet;
    Ref<RewardItemCard> preview_;
    AttendanceData m_AttendanceData;
    Ref<AttendancePopup> m_AttendancePopup;
};

}  // namespace ql
