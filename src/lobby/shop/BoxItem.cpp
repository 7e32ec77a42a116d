/*
 * Buys boxes for gems and plays the opening of a box with its item. BuyForGems is the purchase,
 * which books the item and the price when the server replies; Set is the show, which fills the
 * popup, restarts its animation and sets two timers. The first timer plays the burst sound and the
 * second reveals the buttons. For gem boxes OnClick_ReBuy leads back to BuyForGems, with the type
 * and price that Set left in BoxType and Price.
 */
#include "lobby/shop/BoxItem.h"

#include <nlohmann/json.hpp>

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "data/tables/Table_Equip.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/KXUtil.h"
#include "framework/Single.h"
#include "framework/screens/DontTouch.h"
#include "framework/screens/ScreenAspect.h"
#include "lobby/items/ItemLooks.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Members.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

using enum eBoxBuyType;

constexpr float kBurstSeconds = 2;
constexpr float kOpeningSeconds = 4;
/// How far the halo's colour goes from the grade's towards white.
constexpr float kHaloPallor = 0.3f;

}  // namespace

QL_COMPONENT(BoxItem);

Ref<BoxItem> BoxItem::Instance() {
    return KeptClone(_ins, "UI/Prefab/BoxItem");
}

void BoxItem::Describe(Members& members) {
    QL_FIELDS(m_Anim, label_itemname, label_itemgrade, label_itemdesc, label_price_before, label_price_after,
              label_price, plate_, halos_, sprite_itemicon, sprite_boxtop, sprite_boxbot);
    QL_FIELDS(go_rebuyBtn, go_close, arr_tweens, go_one, go_two, m_AC, m_AC2);
    QL_HANDLERS(OnClick_ReBuy, OnClick_Close);
}

void BoxItem::OnCreated() {
    m_Anim->SetLocalScale(Vec3(PaddedAspectFactor()));
}

void BoxItem::BuyForGems(eBoxBuyType type, int price) {
    // Type and price are captured by value, because the reply comes after this call has returned.
    // Nothing is added or deducted before it.
    ServerInfo::Instance()->Add_Item("BuyItem_byGem", price, [type, price](const ServerInfo::Json& reply) {
        Table_Equip::Instance()->Add_Item(type, reply.at("Item"));
        UserInfoManager::Instance()->Add_Money(eCurrencyType::GE, -price);
    });
}

void BoxItem::Set(eBoxBuyType type, const EquipData& ed) {
    // The backdrop is cloned on the first opening and then kept, being only switched on and off.
    if (!go_Back) go_Back = KXUtil::Get_Clone("UI/Prefab/BoxItemBack");
    go_Back->SetActive(true);
    // Stays on during the opening, until ShowButtons switches it off.
    DontTouch::Instance()->Set(true);
    Show(Bind(this, &BoxItem::OnClick_Close));

    // Comes first because ShowBox and ShowPrice read it.
    BoxType = type;
    ShowItem(ed);
    ShowBox();
    ShowPrice();
    ReplayOpening();
    go_rebuyBtn->SetActive(false);
    go_close->SetActive(false);
    Audio::Play(m_AC2);
    // Both timers count from here: the burst sounds at 2 s and the buttons appear at 4 s, so these
    // constants have to follow the animation's length.
    Single::Coroutine()->WaitTime(Bind(this, &BoxItem::PlayBurstSound), kBurstSeconds);
    Single::Coroutine()->WaitTime(Bind(this, &BoxItem::ShowButtons), kOpeningSeconds);
}

// Each tween goes back to its first value, which shows the box and hides the item and its texts.
void BoxItem::ReplayOpening() {
    for (const Ref<Object> object : arr_tweens) {
        for (const Ref<Tween> tween : object->GetAll<Tween>()) tween->Restart();
    }
    m_Anim->Get<Animation>()->PlayDefault();
}

void BoxItem::ShowItem(const EquipData& item) {
    plate_->SetName(PlateOf(item.Grade));
    sprite_itemicon->SetName(item.Get_ItemIcon());
    // Blends 30% of the way to white: a channel of 0.5 becomes 0.5 + 0.5 * 0.3 = 0.65.
    for (const Ref<Sprite> halo : halos_) halo->color = Lerp(KXUtil::Get_GradeColor(item.Grade), Color(), kHaloPallor);
    label_itemname->SetText(Localize(item.ItemName));
    label_itemgrade->SetText(Localize(EnumName(item.Grade)));
    label_itemgrade->color = KXUtil::Get_GradeColor(item.Grade);
    label_itemdesc->SetText(Localize(item.ItemDescription));
}

void BoxItem::ShowBox() {
    // There are only two box looks, so the remaining types share the second.
    const int box = BoxType == a01_Gem60 || BoxType == a03_Key1 || BoxType == a05_AD1 ? 1 : 2;
    sprite_boxtop->SetName(fmt::format("box{}_top", box));
    sprite_boxbot->SetName(fmt::format("box{}_open", box));
}

// Sets the price that a repeat purchase will cost, not what was paid for this box. The legend box
// shows its normal price struck through beside the rebuy price; for the hero box both are the
// same. Boxes that are not bought for gems get the legend texts, but ShowButtons keeps their rebuy
// button hidden.
void BoxItem::ShowPrice() {
    const bool heroBox = BoxType == a01_Gem60;
    Price = heroBox ? Offers::kHeroBoxGems : Offers::kLegendBoxRebuyGems;
    label_price_before->SetText(fmt::format("[s]{}", heroBox ? Offers::kHeroBoxGems : Offers::kLegendBoxGems));
    for (const Ref<Label> label : {label_price_after, label_price}) label->SetText(std::to_string(Price));
    go_one->SetActive(heroBox);
    go_two->SetActive(!heroBox);
}

void BoxItem::ShowButtons() {
    DontTouch::Instance()->Set(false);
    go_close->SetActive(true);
    // Undoes the lock that OnClick_ReBuy put on the button during the previous round.
    go_rebuyBtn->Get<Widget>()->SetTouchable(true);
    go_rebuyBtn->SetActive(IsGemBox());
}

void BoxItem::OnClick_ReBuy() {
    // Locked before anything else, so a second tap cannot order another box while the first order
    // is under way.
    go_rebuyBtn->Get<Widget>()->SetTouchable(false);
    if (!IsGemBox() || !Table_Equip::Instance()->CanGetItem()) return;
    if (!UserInfoManager::Instance()->Check_EnoughMoney(eCurrencyType::GE, Price, true)) return OnClick_Close();
    BuyForGems(BoxType, Price);
}

void BoxItem::OnClick_Close() {
    // The backdrop is a clone of its own, so it is switched off here along with the popup.
    go_Back->SetActive(false);
    Hide();
}

}  // namespace ql
