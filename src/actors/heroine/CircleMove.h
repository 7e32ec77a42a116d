#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// A ring of orbs that stays over its target: the heroine's shield, or the ring that her three elements share.
class CircleMove : public Component {
public:
    void Describe(Members& members) override;

    /// Shows a shield of `iNum` orbs.
    void SetInfo(int iNum, float fLen, Ref<Object> goTarget, float fScale);
    void SetPoisonInfo(Ref<Object> goTarget) { AddPair(0, goTarget); }
    void SetIceInfo(Ref<Object> goTarget) { AddPair(2, goTarget); }
    void SetFireInfo(Ref<Object> goTarget) { AddPair(4, goTarget); }
    /// Hides one orb; false when none was left.
    bool DelObject();

private:
    void OnFixedStep() override;
    void AddPair(int first, Ref<Object> target);
    void Place(Object& orb, int index, int count) const;

    std::array<Ref<Object>, 6> m_arrObject;
    Ref<Object> m_goTarget;
    /// The orbs of the elements taken so far.
    std::vector<Ref<Object>> listObject;
    /// The radius.
    float fYLen = 0;
};

}  // namespace ql
