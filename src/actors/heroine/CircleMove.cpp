/*
 * Spreads orbs evenly on a circle around this object, which follows its target at every fixed
 * step. A shield is set up whole by `SetInfo`, while the element ring grows by a pair at each
 * `AddPair`.
 */
#include "actors/heroine/CircleMove.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(CircleMove);

void CircleMove::Describe(Members& members) {
    QL_FIELDS(m_arrObject);
}

void CircleMove::SetInfo(int iNum, float fLen, Ref<Object> goTarget, float fScale) {
    fYLen = fLen;
    m_goTarget = goTarget;
    // Orbs from index `iNum` on are hidden, so a weaker shield can reuse the same array.
    for (int i = 0; const Ref<Object> orb : m_arrObject) {
        Place(*orb, i, iNum);
        orb->SetLocalScale(Vec3(fScale));
        orb->SetActive(i++ < iNum);
    }
}

void CircleMove::AddPair(int first, Ref<Object> target) {
    fYLen = 2.5f;
    m_goTarget = target;
    listObject.insert(listObject.end(), {m_arrObject.at(first), m_arrObject.at(first + 1)});
    // Orbs placed earlier move too: four stand 90 degrees apart, six only 60.
    for (int i = 0; const Ref<Object> orb : listObject) {
        Place(*orb, i++, std::ssize(listObject));
        orb->SetActive(true);
    }
}

void CircleMove::Place(Object& orb, int index, int count) const {
    // The lower bound of 1 keeps a count of 0 from dividing by zero.
    const Quat turn = TurnAbout(kUp, 360.f / std::max(count, 1) * index);
    orb.SetLocalPosition(turn * kForward * fYLen);
    orb.SetLocalRotation(turn);
}

bool CircleMove::DelObject() {
    const auto orb = std::ranges::find_if(m_arrObject, [](Ref<Object> each) { return each->IsActiveSelf(); });
    if (orb == m_arrObject.end()) return false;
    (*orb)->SetActive(false);
    return true;
}

void CircleMove::OnFixedStep() {
    if (m_goTarget) Owner().SetPosition(m_goTarget->Position() + kUp);
}

}  // namespace ql
