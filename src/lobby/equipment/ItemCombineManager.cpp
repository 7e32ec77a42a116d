/*
 * Runs the combine screen from picking to result. Set lists the candidates as cards, whose clicks
 * go to Set_SelectItem; when the picks are complete, the button grows into view. OnClick_Combine
 * blocks input, starts the tornado and sends the three sequence numbers to the server. A
 * successful answer reaches Reveal, which times the effects, applies the reply to the item table
 * and rebuilds both this screen and the equipment page.
 */
#include "lobby/equipment/ItemCombineManager.h"

#include "framework/KXUtil.h"
#include "framework/screens/Clones.h"
#include "framework/screens/DontTouch.h"
#include "lobby/equipment/Lobby_EquipMent.h"
#include "lobby/items/ItemCard.h"
#include "lobby/items/ItemLooks.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/ScrollView.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/Reply.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

constexpr float kPickedIconScale = 0.8f;
constexpr float kButtonGrowthRate = 4;
/// An answer that comes sooner than this is held back, to give the lightning its moment.
constexpr std::chrono::seconds kQuickAnswer{3};
constexpr double kSuspenseMs = 1000;
constexpr double kFlashMs = 500;

}  // namespace

/// One combination, from the click to the new item.
struct ItemCombineManager::Fusion {
    ForEachPick<ItemRef> items;
    DateTime clickedAt;
    Reply::Json reply;

    // Tells which slot the new item takes over. The second and third picks are asked before the
    // first: if the first is worn on one hand and the third on the other, the third's slot wins.
    // With none of them worn the result is None.
    eRootEquipType InheritedSlot() const {
        for (const int index : {1, 2}) {
            if (items.at(index)->IsEquip != eRootEquipType::None) return items.at(index)->IsEquip;
        }
        return items[0]->IsEquip;
    }
};

QL_COMPONENT(ItemCombineManager);

Ref<ItemCombineManager> ItemCombineManager::Instance() {
    return KeptClone(_ins, "UI/Prefab/ItemCombineManager");
}

void ItemCombineManager::Describe(Members& members) {
    TweenedPopup::Describe(members);
    QL_FIELDS(tf_btnCombine, m_ScrollView, m_Grid, go_ItemCard, emptyHint_, tfs_selectitems, arr_Back, plates_);
    QL_HANDLERS(OnClick_Combine);
}

void ItemCombineManager::Set() {
    Open();
    // Comes before DestroyCards, because Cancel still touches the picked cards to remove their
    // highlight.
    Cancel();
    ShowCombineButton(false);
    DestroyCards(*m_Grid);
    const std::vector<ItemRef> candidates = Table_Equip::Instance()->Get_DuplicateList();
    for (const ItemRef& item : candidates) {
        KXUtil::Get_Clone<ItemCard>(*go_ItemCard, m_Grid->Owner())
            ->Set(item, Bind(this, &ItemCombineManager::Set_SelectItem), true);
    }
    emptyHint_->SetActive(candidates.empty());
    m_Grid->LayOut();
    m_ScrollView->ScrollToStart();
}

void ItemCombineManager::OnClosed() {
    Lobby_EquipMent::Rebuild();
}

void ItemCombineManager::Set_SelectItem(Ref<ItemCard> _ic) {
    // A click on a picked card, or on any card once the picks are complete, clears the whole
    // selection. The clicked card is not added, so a fourth click only resets.
    if (IsComplete() || std::ranges::count(list_selectitemscard, _ic) > 0) {
        Cancel();
    } else {
        Add(_ic);
    }
    ShowCombineButton(IsComplete());
}

void ItemCombineManager::Add(Ref<ItemCard> _ic) {
    const EquipData& item = *_ic->Get_EquipData();
    const std::size_t index = list_selectitemscard.size();
    // Comparing with the last pick is enough, since that one was compared with its predecessor. A
    // card of another type is ignored and the picks stay.
    if (index > 0 && list_selectitemscard.back()->Get_EquipData()->EquipType != item.EquipType) return;
    _ic->Active_Selected(true);
    list_selectitemscard.push_back(_ic);

    // The index was taken before push_back, so the first pick goes to holder 0. The holder gets a
    // copy of the card's button, and the card itself stays in the list.
    KXUtil::Get_Clone(_ic->Btn_Item->Owner(), tfs_selectitems.at(index));
    tfs_selectitems.at(index)->SetLocalScale(Vec3(kPickedIconScale));
    arr_Back.at(index)->SetActive(false);
    plates_.at(index)->SetName(PlateOf(item.Grade));
    plates_.at(index)->Owner().SetActive(true);
}

void ItemCombineManager::Cancel() {
    for (const Ref<Object> placeholder : arr_Back) placeholder->SetActive(true);
    for (const Ref<Sprite> plate : plates_) plate->Owner().SetActive(false);
    // The exchange empties the list at once, while the loop runs over the old contents.
    for (const Ref<ItemCard> card : std::exchange(list_selectitemscard, {})) card->Active_Selected(false);
    for (const Ref<Object> holder : tfs_selectitems) {
        for (const Ref<Object> icon : holder->Children()) icon->Destroy();
    }
}

void ItemCombineManager::ShowCombineButton(bool shown) {
    // A growth still running would enlarge the button again after the reset to zero, so it is
    // stopped first.
    StopAllRoutines();
    tf_btnCombine->SetLocalScale(Vec3(0));
    if (shown) StartRoutine(CombineBtnAnim());
}

Routine ItemCombineManager::CombineBtnAnim() {
    for (float t = 0; t < 1;) {
        // At a rate of 4 per second the button is full size after a quarter of a second. The clamp
        // cuts off the overshoot of the last frame.
        t += Time::Delta() * kButtonGrowthRate;
        tf_btnCombine->SetLocalScale(Vec3(Clamp01(t)));
        co_await NextFrame();
    }
}

void ItemCombineManager::OnClick_Combine() {
    // The completeness check also protects the code below, which fills an array of fixed size and
    // reads its entries 0 to 2.
    if (!TakesOrders() || !IsComplete()) return;
    // Stays on through the server's answer; Reveal lifts it after the flash.
    DontTouch::Instance()->Set(true);
    ShowCombineButton(false);
    Replay(go_tornado, "UIEffect/UIEffect_LightningTornado", Owner(), {0, 0, -200});

    // The fusion holds its own item references, so the later steps do not depend on
    // list_selectitemscard, which Cancel may empty in the meantime.
    Fusion fusion{.clickedAt = Time::UtcNow()};
    std::ranges::transform(list_selectitemscard, fusion.items.begin(),
                           [](Ref<ItemCard> card) { return card->Get_EquipData(); });
    ServerInfo::Instance()->Combine_Item(fusion.items[0]->Seq, fusion.items[1]->Seq, fusion.items[2]->Seq,
                                         Bind(this, &ItemCombineManager::OnCombined, fusion),
                                         Bind(this, &ItemCombineManager::OnRefused));
}

void ItemCombineManager::OnRefused() {
    go_tornado->SetActive(false);
    ShowCombineButton(IsComplete());
}

void ItemCombineManager::OnCombined(const Fusion& fusion, const nlohmann::ordered_json& reply) {
    StartTask(Reveal({fusion.items, fusion.clickedAt, reply}));
}

Routine ItemCombineManager::Reveal(Fusion fusion) {
    // An answer after 1 second waits another 1000 ms before the flash; one after 4 seconds goes
    // straight to it.
    if (Time::UtcNow() - fusion.clickedAt < kQuickAnswer) co_await RealTime(kSuspenseMs);
    ReplayWhiteFlash(go_whitescreen);
    co_await RealTime(kFlashMs);
    go_tornado->SetActive(false);
    DontTouch::Instance()->Set(false);

    // The screen takes its place on the back-key stack before the result does, even if it had been closed meanwhile.
    Open();
    const Reply reply(fusion.reply);
    Table_Equip& items = *Table_Equip::Instance();
    // The slot is worked out from the old items before Del_Item removes them from the table.
    items.Add_Item(eBoxBuyType::None, reply.At("NewItem"), fusion.InheritedSlot());
    items.Del_Item(reply.Read<int64_t>("RevokeItemSeq1"), reply.Read<int64_t>("RevokeItemSeq2"),
                   reply.Read<int64_t>("RevokeItemSeq3"));
    // Runs after the table has changed, so that the new list no longer offers the used items; it
    // also clears the old picks.
    Set();
    Lobby_EquipMent::Rebuild();
}

}  // namespace ql
