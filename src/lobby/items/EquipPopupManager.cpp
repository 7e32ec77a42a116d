/*
 * Shows one item in a popup and carries out the orders given there. Open_EquipPopup fills the
 * view, and Set_UpgradeInfo also stores the price that OnClick_Upgrade later sends along with its
 * request. Equipping, unequipping and selling wait a short delay through RunDelayed, while an
 * upgrade waits for the server and then plays a chain of routines. Those routines move and scale
 * shared objects, so StopAnimations has to restore them whenever the chain is cut short.
 */
#include "lobby/items/EquipPopupManager.h"

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "framework/KXUtil.h"
#include "framework/screens/Clones.h"
#include "framework/screens/SoundManager.h"
#include "lobby/equipment/Lobby_EquipMent.h"
#include "lobby/items/DecompositionPopup.h"
#include "lobby/items/ItemLooks.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

constexpr float kEquipDelay = 0.16f;
constexpr float kButtonDelay = 0.3f;
constexpr float kSwellSeconds = 0.2f;
constexpr Vec3 kSwollen{1.5f, 1.5f, 1};

float Jitter(float reach) {
    return Random::Looks().Between(-reach, reach);
}

// Draws points from the surrounding cube until one falls inside the sphere, which keeps all
// directions equally likely: (0.5, 0.5, 0.5) has length 0.87 and is taken, (0.9, 0.9, 0.9) has
// 1.56 and is drawn again.
Vec3 PointInUnitSphere() {
    while (true) {
        const Vec3 point{Jitter(1), Jitter(1), Jitter(1)};
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace

QL_COMPONENT(EquipPopupManager);

Ref<EquipPopupManager> EquipPopupManager::Instance() {
    return SceneClone(_ins, "UI/Prefab/EquipPopupManager");
}

void EquipPopupManager::Describe(Members& members) {
    TweenedPopup::Describe(members);
    QL_FIELDS(m_AudioClip, tf_Child, tf_itemparent, plate_, halo_, sparks_, sprite_icon, sprite_iconback);
    QL_FIELDS(label_name, label_grade, label_desc1, label_level, label_desc2, label_material, label_upgradeprice);
    QL_FIELDS(btn_equip, btn_unequip, btn_upgrade, btn_sell, arr_scorll);
    QL_FIELDS(shake_decay, shake_time, shake_pos_multi, shake_rotate_multi);
    QL_HANDLERS(OnClick_Equip, OnClick_UnEquip, OnClick_Upgrade, OnClick_Sell);
}

void EquipPopupManager::Open_EquipPopup(ItemRef _ed, bool bItem, bool _opensound) {
    if (_opensound) Audio::Play(m_AudioClip);
    m_EquipData = std::move(_ed);
    const EquipData& item = *m_EquipData;
    // Play_Upgrade ends by calling this without bItem, since StopAnimations would stop the very
    // routine that is calling, and Open would start the opening tweens again.
    if (bItem) {
        Open();
        StopAnimations();
        ShowIcon();
    }
    KXUtil::InActivateObjects(arr_scorll, ScrollKindOf(item.Get_ItemType()));
    label_name->SetText(KXUtil::Get_GradeColorString(item.Grade) + Localize(item.ItemName));
    label_grade->SetText(ColoredGradeName(item.Grade));
    ShowLevel();
    label_desc1->SetText(Localize(item.ItemDescription));
    // The call in the argument does more than give a flag: it also refreshes the stored cost, the
    // price and material labels and the upgrade button.
    label_desc2->SetText(item.Get_ItemStat(Set_UpgradeInfo()));
    ShowButtons();
}

void EquipPopupManager::ShowIcon() {
    plate_->SetName(PlateOf(m_EquipData->Grade));
    halo_->color = KXUtil::Get_GradeColor(m_EquipData->Grade);
    for (const Ref<Sprite> icon : {sprite_icon, sprite_iconback}) icon->SetName(m_EquipData->Get_ItemIcon());
}

void EquipPopupManager::ShowLevel() {
    label_level->SetText(fmt::format("{}: {}/{}", Localize("Level"), m_EquipData->Level, m_EquipData->Get_Maxlevel()));
}

void EquipPopupManager::ShowButtons() {
    const bool inBag = m_EquipData->IsEquip == eRootEquipType::None;
    btn_equip->Owner().SetActive(inBag);
    btn_unequip->Owner().SetActive(!inBag);
    // DecompositionPopup::Set needs a salvage offer for the grade, so the button is hidden where
    // there is none; a worn item has to be taken off first.
    btn_sell->Owner().SetActive(inBag && Offers::SalvageOf(m_EquipData->Grade));
}

bool EquipPopupManager::Set_UpgradeInfo() {
    const KXUtil::UpgradeCheck check = KXUtil::Check_ItemUpgrade(m_EquipData);
    UpgradeScrollQuantity = check.UpgradeScrollQuantity;
    UpgradePrice = check.UpgradePrice;
    label_upgradeprice->SetText(fmt::format("x{}", UpgradePrice));
    btn_upgrade->SetUsable(check.possible);

    const std::string material = Table_Equip::Get_MaterialScroll(m_EquipData->Get_ItemType());
    const int owned = UserInfoManager::Instance()->dic_ScrollInfo.at(material);
    // The colour tag reddens the owned count only when it falls short: 3 of 5 reads "[FF0000]3/5"
    // after the material's name, 5 of 5 has no tag. At the highest level the count gives way to a
    // message.
    label_material->SetText(check.maxLevelCheck ? Localize("MaxLevel")
                                                : fmt::format("{} {}{}/{}", m_EquipData->Get_ItemUpgradeMaterialName(),
                                                              owned < UpgradeScrollQuantity ? "[FF0000]" : "", owned,
                                                              UpgradeScrollQuantity));
    return check.possible;
}

void EquipPopupManager::OnClick_Equip() {
    RunDelayed(Bind(this, &EquipPopupManager::Equip), kEquipDelay);
}

void EquipPopupManager::Equip() {
    // The order of the enum matters here: kinds after d04_Amulet are handed to the equipment page
    // by their Seq, the others are put on at once.
    if (m_EquipData->EquipType > eEquipType::d04_Amulet) {
        Lobby_EquipMent::Instance()->EquipItemMove(m_EquipData->Seq);
    } else {
        Table_Equip::Instance()->UnEquipAndEquip(*m_EquipData);
        Lobby_EquipMent::Rebuild();
    }
    // EndDelay has set the state back to Open before this runs, so the popup accepts the order to
    // close.
    OnClick_Close();
}

void EquipPopupManager::OnClick_UnEquip() {
    RunDelayed(Bind(this, &EquipPopupManager::UnEquip), kButtonDelay);
}

void EquipPopupManager::UnEquip() {
    Table_Equip::Instance()->UnEquip_bySeq(m_EquipData->Seq);
    Lobby_EquipMent::Rebuild();
    OnClick_Close();
}

void EquipPopupManager::OnClick_Sell() {
    RunDelayed(Bind(DecompositionPopup::Instance(), &DecompositionPopup::Set, m_EquipData), kButtonDelay);
}

void EquipPopupManager::OnClick_Upgrade() {
    if (!TakesOrders()) return;
    // The cost is copied at the time of the request, because the two fields change as soon as
    // another item is shown.
    const EquipRules::UpgradeCost cost{.scrolls = UpgradeScrollQuantity, .gold = UpgradePrice};
    ServerInfo::Instance()->ItemLevelUp(m_EquipData->Seq,
                                        Bind(this, &EquipPopupManager::OnUpgraded, m_EquipData, cost));
}

// A late answer may find the popup closed, or showing another item; the upgrade counts all the same.
void EquipPopupManager::OnUpgraded(const ItemRef& item, EquipRules::UpgradeCost cost, uint8_t _level) {
    UserInfoManager& user = *UserInfoManager::Instance();
    user.Add_Money(eCurrencyType::GO, -cost.gold);
    user.dic_ScrollInfo.at(Table_Equip::Get_MaterialScroll(item->Get_ItemType())) -= cost.scrolls;
    item->Level = _level;
    Table_Equip::Set_EquipDataDetail(*item);
    // This refreshes the item on show, even if it isn't the upgraded one, as the scrolls just
    // spent may have been its material too.
    Set_UpgradeInfo();
    Lobby_EquipMent::Rebuild();
    if (item != m_EquipData) return;
    // Ends the animation of an earlier upgrade, so that two chains never scale the same objects.
    StopAnimations();
    StartRoutine(Play_Upgrade());
}

// The level label and the icon swell together, and the new level appears only when the icon has
// finished. The stats swell next, and their new text comes last, after the second shake.
Routine EquipPopupManager::Play_Upgrade() {
    co_await NextFrame();
    StartRoutine(Swell(label_level->Owner()));
    const RoutineId icon = StartRoutine(Swell(tf_itemparent));
    co_await EndOf(icon);
    Shake();
    sparks_->SetActive(true);
    ShowLevel();

    const RoutineId stats = StartRoutine(Swell(label_desc2->Owner()));
    co_await EndOf(stats);
    Shake();
    Open_EquipPopup(m_EquipData, false, false);
}

// Runs t up to 1 and back to 0, taking kSwellSeconds each way. A frame of 0.05 s moves t by 0.05 /
// 0.2 = 0.25, so that is four frames up and four down.
Routine EquipPopupManager::Swell(Ref<Object> target) {
    float t = 0;
    for (const float direction : {1.0f, -1.0f}) {
        do {
            t += direction * Time::Delta() / kSwellSeconds;
            target->SetLocalScale(Lerp(Vec3(1), kSwollen, t));
            co_await NextFrame();
        } while (direction > 0 ? t < 1 : t > 0);
    }
}

void EquipPopupManager::Shake() {
    SoundManager::Instance()->PlaySound("Special Click 04");
    // Must come before the position is recorded: during a running shake the object is displaced,
    // and that displacement would become its new place of rest.
    EndShake();
    originPosition = tf_Child->Position();
    originRotation = tf_Child->Rotation();
    // Despite its name shake_time is the starting strength. With the header's defaults, 0.01
    // falling by 0.002 a frame lasts about five frames, whatever their length.
    shake_intensity = shake_time;
    StartRoutine(Update_Shake());
}

Routine EquipPopupManager::Update_Shake() {
    for (float intensity = shake_intensity; intensity > 0; intensity -= shake_decay) {
        shake_intensity = intensity;
        const float turn = intensity * shake_rotate_multi;
        const Quat wobble{Jitter(turn), Jitter(turn), Jitter(turn), Jitter(turn)};
        tf_Child->SetPosition(originPosition + PointInUnitSphere() * intensity * shake_pos_multi);
        // Adding noise to the four components spoils the unit length a rotation needs, hence the
        // normalizing.
        tf_Child->SetRotation(glm::normalize(originRotation + wobble));
        co_await NextFrame();
    }
    EndShake();
}

void EquipPopupManager::EndShake() {
    // An intensity of 0 means that no shake is under way and the recorded origin may be unset or
    // out of date, so nothing is restored. The exchange makes a second call harmless.
    if (std::exchange(shake_intensity, 0) <= 0) return;
    tf_Child->SetPosition(originPosition);
    tf_Child->SetRotation(originRotation);
}

void EquipPopupManager::StopAnimations() {
    // Routines stopped midway don't clean up after themselves, so the pose, the sparks and the
    // three scales are put back by hand, after nothing can move them any more.
    StopAllRoutines();
    EndShake();
    sparks_->SetActive(false);
    for (Object* swollen : {tf_itemparent.Get(), &label_level->Owner(), &label_desc2->Owner()}) {
        swollen->SetLocalScale(Vec3(1));
    }
}

}  // namespace ql
