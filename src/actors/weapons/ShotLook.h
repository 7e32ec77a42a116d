#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// Shows what a weapon object is about to do: which way it goes, whose it is, and where it will land.
/// It has no say in any of that.
class ShotLook : public Component {
public:
    void Describe(Members& members) override;

    /// For the kinds that both sides use.
    void ShowSide(bool hostile);
    /// One that has stuck is small and dull, so that nobody dodges it.
    void ShowSpent(bool spent);
    /// Does nothing for a kind that has no mark.
    void MarkLanding(Vec3 place, float seconds);

private:
    void OnLateUpdate() override;
    void OnDisabled() override;
    void RemoveMark();

    Ref<Object> body_;
    /// A beam or flame stays level, as the box that it hurts in does.
    bool level_ = false;
    Ref<Object> hostile_;
    Ref<Object> friendly_;
    Ref<Object> landingMark_;

    Ref<Object> shownMark_;
    bool spent_ = false;
};

}  // namespace ql
