/*
 * Shows the equipment page from the item table and the user's data. Set is the full refresh, and
 * its order matters: the figure must exist before Set_Equip puts the weapon in its hands, and the
 * bag must be filled before Sort arranges it. EquipItemMove takes a ring out of the bag and hides
 * the bag until Set_Inventory brings it back. Meanwhile the Pose routine alternates the heroine's
 * attack and idle clips.
 */
#include "lobby/equipment/Lobby_EquipMent.h"

#include "actors/heroine/WeaponStyle.h"
#include "data/UserInfoManager.h"
#include "data/records/MyValue.h"
#include "data/records/Truncate.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Player.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/KXUtil.h"
#include "framework/Single.h"
#include "framework/screens/Clones.h"
#include "lobby/Lobby.h"
#include "lobby/equipment/ItemCombineManager.h"
#include "lobby/heroines/HeroineFigure.h"
#include "lobby/heroines/SelectPlayerMgr.h"
#include "lobby/items/ItemCard.h"
#include "platform/animation/Animation.h"
#include "platform/core/Random.h"
#include "platform/scene/Members.h"
#include "platform/storage/Settings.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/ScrollView.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

constexpr const char* kSortSetting = "Sort";
constexpr float kSelectionDelay = 0.4f;
constexpr float kSelectionButtonScale = 0.5f;
constexpr float kPoseFadeSeconds = 0.12f;

constexpr std::array kSlotIcons{"slot_weapon", "slot_armor", "slot_helmet", "slot_amulet", "slot_ring", "slot_ring"};

constexpr int kCardsPerRow = 5;
constexpr int kRowHeight = 130;
/// How far the scrolls make way for the bag's first row.
constexpr int kFirstRowShift = 40;
constexpr std::array<Vec2, 2> kBackdropSizes{{{773, 480}, {686, 380}}};
constexpr int kEasingSteps = 10;

eWeaponModel WornWeapon() {
    // Needs a worn weapon for which ModelOf has an answer; value() throws on an empty one.
    return ModelOf(Table_Equip::Instance()->Get_EquipItemData(eRootEquipType::a01_Weapon).get()).value();
}

Routine EaseToOrigin(Ref<Object> card) {
    for (int step = 1; step <= kEasingSteps; ++step) {
        co_await NextFrame();
        // Each step covers a share of the distance still left, not of the whole. From 100 the card
        // goes to 90, 72 and 50.4, and the tenth step, with a share of 1, lands exactly on the
        // origin.
        card->SetLocalPosition(Lerp(card->LocalPosition(), Vec3(), static_cast<float>(step) / kEasingSteps));
    }
}

}  // namespace

QL_COMPONENT(Lobby_EquipMent);

void Lobby_EquipMent::Describe(Members& members) {
    LobbyMenuBase::Describe(members);
    QL_FIELDS(tfs_equipparent, tf_modelparent, tf_itemparent, tf_materialparent, tf_equipcardparent, m_ItemCard);
    QL_FIELDS(heroineName_, label_statAttack, label_statHP, label_invenCount, go_InvenParent, emptyBagHint_,
              go_EquipCancel, tfs_materialui, sprites_invenBack, go_CombineAlarm);
    QL_FIELDS(m_VerticalScrollView, m_cSelectPlayerMgr, m_goSelectPlayerBtn, Menu, gos_sortselect);
    QL_HANDLERS(Set, OnClick_Sort_Grade, OnClick_Sort_Kind, OnClick_Combine, SelectPlayer);
}

void Lobby_EquipMent::OnCreated() {
    instance_ = this;
    fRatioY = Root::SafeArea().Size().y - Root::kDesignHeight;
    // The original heights are kept because FitBag counts its shift from them; shifting from the
    // current position would add up with every refresh.
    for (const Ref<Object> widget : tfs_materialui) materials_y.push_back(widget->LocalPosition().y);
    m_goSelectPlayerBtn->SetLocalScale(Vec3(kSelectionButtonScale));
}

void Lobby_EquipMent::Rebuild() {
    if (instance_) instance_->Set();
}

void Lobby_EquipMent::Set() {
    // The figure is built anew only when there is none or another heroine was selected; other
    // refreshes keep it and its pose routine.
    if (!go_model || m_iBeforeSelectPlayer != UserInfoManager::Instance()->m_iSelectPlayer) ShowHeroine();
    Set_Equip();
    Set_Inventory();
    Set_Material();
    go_CombineAlarm->SetActive(!Table_Equip::Instance()->Get_DuplicateList().empty());
    // The stored choice is forced into the range of the sort buttons, 0 to 1, so a saved 5 becomes
    // 1.
    Sort(std::clamp<int>(Settings::GetInt(kSortSetting), 0, std::ssize(gos_sortselect) - 1));
}

void Lobby_EquipMent::ShowHeroine() {
    if (go_model) go_model->Destroy();
    const PlayerData& heroine = Table_Player::Instance()->Selected();
    m_iBeforeSelectPlayer = heroine.Player;
    heroineName_->SetKey(heroine.Name);
    go_model = BuildFigure(heroine, tf_modelparent, 1);
    // The previous loop has to end first, or two of them would fade clips against each other on
    // the new figure.
    StopRoutine(pose_);
    pose_ = StartTask(Pose());
}

Routine Lobby_EquipMent::Pose() {
    while (true) {
        // ResetPcAnimation returns the clip's length, so the attack plays out once before the idle
        // takes over for 1 to 10 seconds.
        co_await Seconds(ResetPcAnimation(false));
        ResetPcAnimation(true);
        co_await Seconds(Random::Looks().Between(1.0f, 10.0f));
        co_await NextFrame();
    }
}

float Lobby_EquipMent::ResetPcAnimation(bool bIdle) {
    // The clip follows the weapon worn at the moment of the call, so a change of weapon shows from
    // the next call on.
    const std::string clip = fmt::format("{}_{}", StyleOf(WornWeapon()).clips, bIdle ? "BattleIdle" : "Attack");
    Animation& animation = *go_model->GetInChildren<Animation>();
    animation.FadeTo(clip, kPoseFadeSeconds);
    return animation.Length(clip);
}

Ref<ItemCard> Lobby_EquipMent::SlotCard(int index) {
    const Ref<Object> holder = tfs_equipparent.at(index);
    // Hidden cards are searched too; otherwise a slot whose card is inactive would get a second
    // one.
    const Ref<ItemCard> card = holder->GetInChildren<ItemCard>(Search::IncludeInactive);
    return card ? card : KXUtil::Get_Clone<ItemCard>(*m_ItemCard, holder);
}

void Lobby_EquipMent::Set_Equip() {
    // One index serves kSlots, the slot holders and kSlotIcons, so all three must keep the same
    // order.
    for (int index = 0; index < std::ssize(kSlots); ++index) {
        ItemCard& card = *SlotCard(index);
        card.Set(Table_Equip::Instance()->Get_EquipItemData(kSlots[index]), nullptr, false);
        card.Set_UpgradeArrowUI();
        card.SetEmptyIcon(kSlotIcons.at(index));
    }
    for (const eWeaponModel weapon : EnumValues<eWeaponModel>()) {
        // The figure has a descendant named after each weapon model, and only the worn one is left
        // visible.
        go_model->FindDescendant(EnumName(weapon))->SetActive(weapon == WornWeapon());
    }
    // The weapon may have changed, and the idle clip depends on it.
    ResetPcAnimation(true);
    label_statAttack->SetText(std::to_string(UserInfoManager::Instance()->Get_UserTotalAttack()));
    label_statHP->SetText(std::to_string(UserInfoManager::Instance()->Get_UserTotalHP()));
    Lobby::Instance()->Set_NewLockUI();
}

void Lobby_EquipMent::Set_Inventory() {
    go_InvenParent->SetActive(true);
    go_EquipCancel->SetActive(false);
    // EquipItemMove took this card out of tf_itemparent, so DestroyCards below would not reach it.
    if (SelectItem) std::exchange(SelectItem, nullptr)->Owner().Destroy();

    DestroyCards(*tf_itemparent->Get<Grid>());
    const Table_Equip& items = *Table_Equip::Instance();
    const std::vector<ItemRef> bag = items.Get_InventoryList();
    for (const ItemRef& item : bag) KXUtil::Get_Clone<ItemCard>(*m_ItemCard, tf_itemparent)->Set(item, nullptr, false);
    FitBag(bag.size());
    // The count comes from the full inventory list, not from the bag list that the cards are made
    // of.
    label_invenCount->SetText(
        fmt::format("({}/{})", items.Get_AllInventoryItemList().size(), MyValue::MaxInventoryCount));
}

void Lobby_EquipMent::FitBag(int cards) {
    emptyBagHint_->SetActive(cards == 0);
    // Counts the rows after the first: 5 cards give 0, 6 give 130 and 11 give 260. The integer
    // division has to come before the multiplication.
    const int furtherRows = std::max(cards - 1, 0) / kCardsPerRow * kRowHeight;
    // An empty bag leaves the scrolls at their original height, while 6 cards move them by 130 +
    // 40 = 170.
    const int shift = cards > 0 ? furtherRows + kFirstRowShift : 0;
    for (std::size_t i = 0; i < tfs_materialui.size(); ++i) {
        tfs_materialui[i]->SetLocalPosition(WithY(tfs_materialui[i]->LocalPosition(), materials_y[i] - shift));
    }
    // The backdrop must cover both the further rows and a tall screen, so the larger need wins.
    // With fRatioY at 200, 6 cards add 200 and 11 cards add 260, making the first backdrop 740
    // high.
    const Vec2 extra(0, std::max(furtherRows, Truncate(fRatioY)));
    for (const int i : {0, 1}) sprites_invenBack[i]->SetSize(kBackdropSizes[i] + extra);
}

void Lobby_EquipMent::Set_Material() {
    DestroyCards(*tf_materialparent->Get<Grid>());
    for (const auto& [key, amount] : UserInfoManager::Instance()->dic_ScrollInfo) {
        KXUtil::Get_Clone<ItemCard>(*m_ItemCard, tf_materialparent)->Set(key, amount);
    }
}

void Lobby_EquipMent::Sort(int _sort) {
    Settings::SetInt(kSortSetting, _sort);
    KXUtil::InActivateObjects(gos_sortselect, _sort);
    // Every card gets the new sort mode before the grid is laid out.
    for (const Ref<Object> card : tf_itemparent->Children()) card->Get<ItemCard>()->Set_Sort(_sort);
    tf_itemparent->Get<Grid>()->LayOut();
}

void Lobby_EquipMent::OnClick_Combine() {
    ItemCombineManager::Instance()->Set();
}

void Lobby_EquipMent::SelectPlayer() {
    Single::Coroutine()->WaitTime(Bind(this, &Lobby_EquipMent::OpenSelection), kSelectionDelay);
}

void Lobby_EquipMent::OpenSelection() {
    // A second tap, or one on another tab, may have come in the meantime.
    if (!Owner().IsActive() || Lobby::Instance()->CurrentTab() != "equip") return;
    Owner().SetActive(false);
    Menu->SetActive(false);
    m_cSelectPlayerMgr->OpenSelectPlayerMgr();
}

void Lobby_EquipMent::EquipItemMove(int64_t _seq) {
    for (const Ref<Object> object : tf_itemparent->Children()) {
        const Ref<ItemCard> card = object->Get<ItemCard>();
        // Cards already marked for destruction can still be among the children after a refresh,
        // and one may carry the same sequence number as its replacement.
        if (!object->IsDoomed() && card->Get_EquipData()->Seq == _seq) SelectItem = card;
    }
    // With no card to move, the page stays as it is.
    if (!SelectItem) return;
    go_InvenParent->SetActive(false);
    go_EquipCancel->SetActive(true);
    for (int index = 0; index < std::ssize(kSlots); ++index) {
        // Relies on the ring slots coming last in eRootEquipType. The other slots have their
        // prompt switched off in the same pass.
        SlotCard(index)->Active_TapToEquip(kSlots[index] >= eRootEquipType::a05_Ring_Left);
    }
    m_VerticalScrollView->ScrollToStart();
    // The new parent comes first, because EaseToOrigin works in local positions and moves the card
    // to that parent's origin.
    SelectItem->Owner().SetParent(tf_equipcardparent);
    SelectItem->StartRoutine(EaseToOrigin(SelectItem->Owner()));
}

}  // namespace ql
