/*
 * Scatters the rewards of a slain monster around it and sends them towards the heroine. DropLoot
 * rolls gold, an item and each kind of scroll, drawing on the shared chapter data: items and
 * scrolls are taken off that grant as they fall, while the gold per monster is just read. Items
 * and scrolls both pass through DropLabelled, which pairs a pick-up with its label. DropHearts
 * stands apart and does not touch the grant.
 */
#include "actors/monster/Spoils.h"

#include "actors/Amounts.h"
#include "actors/Draws.h"
#include "actors/Effects.h"
#include "actors/SkillValues.h"
#include "actors/heroine/PCActor.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Player.h"
#include "server/ServerInfo.h"
#include "stage/pickups/DropItemUI.h"
#include "stage/pickups/HommingTarget.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {
namespace {

// Returns a reference, so what DropItem and ScrollDrop take away is gone for later monsters too.
ChapterServerData& Grant() {
    return ServerInfo::Instance()->m_ChapterServerData;
}

}  // namespace

// The last coin carries the remainder, so the sum is exact: 23 over 5 gives 4, 4, 4, 4, 7. With
// less gold than coins, each coin is worth 1 and there are fewer of them: 3 over 5 gives 1, 1, 1.
// The count must be above zero, as it is a divisor.
std::vector<int> Spoils::SplitGold(int total, int count) {
    if (total < count) return std::vector(total, 1);
    std::vector coins(count, total / count);
    coins.back() += total % count;
    return coins;
}

void Spoils::DropLoot() const {
    DropGold();
    if (RandomBelow(0, 100) < 5) DropItem();
    for (int kind = 0; kind < kScrollKinds; ++kind) ScrollDrop(kind);
}

void Spoils::DropGold() const {
    const int count = KXUtil::RandomRange(5, 10);
    float bonus = Table_Player::Instance()->GiftValue(ePlayerSkill::Gold) + SkillValue(eSkill::a048_PropertyGod);
    for (const eRootEquipType ring : {eRootEquipType::a05_Ring_Left, eRootEquipType::a06_Ring_Right}) {
        // Each ring slot counts for itself, so two rings of epic grade or better add 0.2.
        if (heroine_.GradeIn(ring) >= eGrade::a04_Epic) bonus += 0.1f;
    }
    // Without a grant of gold the total equals the number of coins, so each is worth 1 and the
    // bonus has no effect.
    const int total = Grant().GoldPerMob > 0 ? RaisedBy(Grant().GoldPerMob, bonus) : count;

    for (int order = 0; const int worth : SplitGold(total, count)) {
        ObjectPoolMgr::Instance()->DropCoin(monster_.GetPosition(), heroine_.Owner(), order++, worth);
    }
}

// Takes the granted items in order from the front, and drops nothing once the list is empty.
void Spoils::DropItem() const {
    std::vector<eEquipType>& items = Grant().list_Item;
    if (items.empty()) return;
    const EquipData item{.EquipType = items.front()};
    const std::vector<EquipData>& rows = Table_Equip::Instance()->Get_AllFileData();
    // A type missing from the table still drops; its icon then comes from a record that holds
    // nothing but the type.
    const auto row = std::ranges::find(rows, item.EquipType, &EquipData::EquipType);
    DropLabelled(eGoods::a05_Item, item.EquipType, (row == rows.end() ? item : *row).Get_ItemIcon(),
                 DropPoint(monster_), RandomHeading());
    // Erased once dropped, so that a granted item falls a single time.
    items.erase(items.begin());
}

void Spoils::ScrollDrop(int _index) const {
    const float chance =
        (SelectedChapter() < 3 ? 0.01f : 0.02f) * (Table_Player::Instance()->GiftValue(ePlayerSkill::Scroll) + 1);
    int& budget = Grant().arr_MaxScroll.at(_index);
    if (!KXUtil::RandomTrue(chance) || budget <= 0) return;

    // A quarter of the budget bounds the inner draw, and the clamp keeps the outer bound within 1
    // to 5. With a budget of 40, an inner draw of 8 becomes 5.
    const int count = RandomBelow(1, std::clamp(RandomBelow(1, budget / 4), 1, 5));
    // Written through the reference into the grant, which lowers the budget for the monsters that
    // follow.
    budget -= count;
    const eGoods goods = ScrollGoods(_index);
    const Vec3 direction = RandomHeading();
    for (int i = 0; i < count; ++i) {
        // The scrolls of one drop share a heading, and the random offset keeps them from lying on
        // one spot.
        DropLabelled(goods, eEquipType::s05_Box2, "",
                     DropPoint(monster_) + KXUtil::RandomVector_Exception_y(-1, 1, 0, -1, 1), direction);
    }
}

void Spoils::DropLabelled(eGoods goods, eEquipType type, const std::string& icon, Vec3 position, Vec3 direction) const {
    const Ref<Object> pickUp = ObjectPoolMgr::Instance()->CreateItemEffect(position);
    pickUp->Get<HommingTarget>()->Set_DropEffect({._goods = goods,
                                                  ._equipType = type,
                                                  .goTarget = heroine_.Owner(),
                                                  .vDirection = direction,
                                                  .fSpeed = 1,
                                                  .fDropY = 4,
                                                  .iCount = 1});
    // The label is given the pick-up, so that must exist first.
    ObjectPoolMgr::Instance()->CreateItem()->Get<DropItemUI>()->Set(goods, icon, pickUp);
}

void Spoils::DropHearts() const {
    const SkillData* fairy = HeldSkill(eSkill::a047_FairyBlessings);
    const int rings = heroine_.CountWorn(eEquipType::e01_Ring, eGrade::a02_Rare);
    // The chances add up: two rings without the skill give 0.015 + 0.02 = 0.035.
    const bool lucky = KXUtil::RandomTrue(0.015f + (fairy ? fairy->Value1 : 0) + 0.01f * static_cast<float>(rings));
    // A boss gives two hearts whatever the roll; a Box gives one even without luck.
    const int hearts = monster_.m_bBoss ? 2 : lucky || monster_.m_eMonster == eMonster::Box ? 1 : 0;
    for (int i = 0; i < hearts; ++i) {
        ShowEffect("Effect/PowerupIconHeart",
                   {.at = monster_.GetPosition() + Vec3(0, 0.5f, 0), .rotation = monster_.Owner().Rotation()});
    }
}

}  // namespace ql
