/*
 * Runs the parts of a fight that can be seen on a body: floating texts, the HP bar, the hit flash
 * and anger mode, along with turning and sliding on walls. SetHUD has to come first, since without
 * its anchors SetInfo shows nothing. SetDamege then floats a number, moves the bar and arms the
 * flash, and each call of DamegeEffect advances the flash by one fixed step. The same call counts
 * anger down, so both depend on a subclass calling it steadily.
 */
#include "actors/Actor.h"

#include "actors/Effects.h"
#include "actors/Walls.h"
#include "data/records/EquipData.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/KXUtil.h"
#include "framework/OptionManager.h"
#include "framework/Single.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/ModelView.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/FollowTarget.h"
#include "platform/ui/widgets/Label.h"
#include "stage/hud/HPSlider.h"
#include "stage/hud/InGameUIMgr.h"
#include "stage/hud/ObjectControl.h"

namespace ql {
namespace {

// SetInfo picks among this many anchors, so SetHUD must create no fewer.
constexpr int kTextAnchors = 10;
constexpr float kTextScatter = 0.2f;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

Ref<Object> AddAnchor(Object& parent, const char* name, Vec2 at) {
    const Ref<Object> anchor = Object::Create(name, parent);
    anchor->SetLocalPosition({at, 0});
    return anchor;
}

/// The ticks of fire and poison are many, and would bury the numbers that matter.
float TextSizeOf(const Hit& hit) {
    // The critical test comes first, so a critical hit gets 32 * 1.25 = 40 even without a flash;
    // otherwise a flashing hit gets 32 and a tick 22.4.
    return Actor::kTextSize * (hit.bCritical ? 1.25f : hit.bEffect ? 1 : 0.7f);
}

}  // namespace

void Actor::Describe(Members& members) {
    QL_FIELDS(m_render, m_arrRender);
}

void Actor::OnDestroyed() {
    // The bar hangs under the HUD manager's object, not under the actor, so it has to be destroyed
    // separately.
    if (m_HPSlider) m_HPSlider->Owner().Destroy();
}

// Call this once per actor. A second call would add ten more anchors and drop the reference to the
// first bar, which OnDestroyed could then no longer remove.
void Actor::SetHUD(Vec2 vParentPos, Vec2 vPos, const Object& goSlider) {
    tf_parent_hp = AddAnchor(Owner(), "hud_hp", vParentPos);
    for (int i = 0; i < kTextAnchors; ++i) {
        const float x = Random::Looks().Between(-kTextScatter, kTextScatter);
        const float y = Random::Looks().Between(-kTextScatter, kTextScatter);
        list_parent_dmgtext.push_back(AddAnchor(Owner(), "hud_text", vPos + Vec2(x, y)));
    }
    m_HPSlider = KXUtil::Get_Clone<HPSlider>(goSlider, InGameUIMgr::Instance()->Owner());
    m_HPSlider->Owner().SetActive(true);
    m_HPSlider->Set(tf_parent_hp);
}

void Actor::Set_Boss() {
    // The bar is hidden but kept, so SetDamege can go on setting its ratio. Before SetHUD there is
    // no bar to hide, and the call has no effect.
    if (m_HPSlider) m_HPSlider->Owner().SetActive(false);
}

void Actor::SetShadow() {
    if (!OptionManager::IsHighGraphics()) AttachEffect("ETC/Shadow", Owner(), {.at = {0, 0.12f, 0}});
}

void Actor::SetMaterialFloat(std::string_view name, float value) {
    if (m_render) m_render->SetFloat(name, value);
    for (const Ref<ModelView> view : m_arrRender) view->SetFloat(name, value);
}

void Actor::Face(Vec3 direction) {
    if (Normalized(direction) != Vec3(0)) Owner().SetRotation(Facing(direction));
}

void Actor::SlideAlong(Vec3 move, Vec3 normal) {
    // Takes out the part of the move that runs into the wall. With move (1, 0, -1) and normal (0,
    // 0, 1) the dot product is 1, which leaves (1, 0, 0). The normal must have unit length.
    const Vec3 slide = move + normal * glm::dot(-move, normal);
    // Tested a hair off the wall: a slide round a corner only grazes it, and would be stuck there for good.
    if (!WallAhead(GetPosition() + normal * 0.01f, slide)) Translate(slide);
}

void Actor::SetDamege(Hit hit) {
    const bool headshot = hit.iDamege >= kHeadshotDamage;
    SetInfo(headshot ? "혜드샷" : fmt::format("{}-{}", hit.szInfo, hit.iDamege),
            headshot || hit.bCritical ? kRed : Color{}, 0.4f, TextSizeOf(hit));
    if (m_HPSlider) m_HPSlider->Set(hit.fRatio);
    if (hit.bEffect) {
        m_bDamegeEffect = true;
        // A hit during a flash starts it again at full length.
        m_fDamegeEffectTime = m_fDamegeEffectMaxTime;
    }
}

void Actor::SetInfo(const std::string& szInfo, Color cColor, float fTime, float fontSize) {
    if (list_parent_dmgtext.empty() || !KXUtil::Check_ObjectInMainCamera(Owner())) return;
    damagetext = InGameUIMgr::Instance()->GetDamageUILabel();
    damagetext->SetText(szInfo);
    damagetext->color = cColor;
    damagetext->fontSize = fontSize;
    damagetext->Owner().Get<FollowTarget>()->target = list_parent_dmgtext.at(Random::Looks().Index(kTextAnchors));
    // NextTextLine is reached only for texts that are really shown, so those skipped off camera
    // take up no line.
    damagetext->Owner().Get<ObjectControl>()->Active_Object(fTime, NextTextLine(), m_HPSlider);
}

/// Texts that come together, such as a volley's numbers, stack up instead of hiding one another.
int Actor::NextTextLine() {
    constexpr double kTogether = 0.1;

    // Each text renews the window, so a stream with gaps of 0.05 keeps climbing and wraps round
    // after the last line. The initial -1 keeps a text at time 0 from counting as a follower.
    const bool together = Time::Game() - std::exchange(lastTextTime_, Time::Game()) < kTogether;
    return textLine_ = together ? (textLine_ + 1) % ObjectControl::kLines : 0;
}

void Actor::ShowHpChange(int amount) {
    SetInfo(fmt::format("{}{}", amount > 0 ? '+' : '-', std::abs(amount)), amount > 0 ? kGreen : kRed, 0.5f);
    AttachEffect("Effect/HealOnce", Owner(), {.at = {0, 0.4f, 0}, .life = 2});
}

void Actor::DamegeEffect() {
    // Holds until the first flash. A finished flash refills the timer, so later steps pass this
    // test and write level 0 to the materials.
    if (m_fDamegeEffectTime == 0 && !m_bDamegeEffect) return;
    if (m_bLoopDamegeEffect) CountAngerDown();

    float level = 0;
    if (m_bDamegeEffect) {
        m_fDamegeEffectTime = std::max(m_fDamegeEffectTime - Time::kFixedStep, 0.f);
        // The level rises as time runs out: with 0.075 of 0.15 left it is 0.5, and it reaches 1 on
        // the last step before dropping to 0.
        level = 1 - m_fDamegeEffectTime / m_fDamegeEffectMaxTime;
        if (m_fDamegeEffectTime == 0) {
            m_bDamegeEffect = false;
            m_fDamegeEffectTime = m_fDamegeEffectMaxTime;
        }
    }
    // While m_bIce is set the light level is left alone, though the flash timer above still runs.
    if (!m_bIce) SetMaterialFloat("_LightLevel", level);
}

void Actor::CountAngerDown() {
    // m_bStopAnger freezes the time but not the display, which is still refreshed; 4 seconds left
    // of 10 show as 0.4.
    if (!m_bStopAnger) m_fLoopDamegeTime -= Time::kFixedStep;
    InGameUIMgr::Instance()->SetAnger(m_fLoopDamegeTime / kAngerTime);
    if (m_fLoopDamegeTime >= 0) return;
    m_bLoopDamegeEffect = false;
    m_fAnger = 0;
    if (m_goAngerEffect) m_goAngerEffect->Destroy();
}

void Actor::Set_EpicSkillCount(const EquipData* weapon) {
    if (!weapon) return;
    const int grade = static_cast<int>(weapon->Grade);
    // A higher grade needs fewer shots, two less per step and one less again above epic. A grade
    // above epic with the value 5 would give 28 - 10 - 1 = 17.
    Set_EpicSkillCount(28 - 2 * grade - (weapon->Grade > eGrade::a04_Epic ? 1 : 0));
}

}  // namespace ql
