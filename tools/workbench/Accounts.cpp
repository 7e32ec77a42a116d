/*
 * Fills an account to suit the kind asked for. `Furnish` sets the agreement for every kind, leaves
 * the poorer ones at that, and gives the rest money, progress and a bag, which `Hoard` then tops
 * up to the limit.
 */
#include "workbench/Accounts.h"

#include "data/records/EquipRules.h"
#include "local/backend/Account.h"
#include "platform/core/Random.h"

namespace ql {
namespace {

/// One item of every type, in all grades by turns, and three of a kind to combine.
void FillBag(Account& account) {
    constexpr int kGrades = static_cast<int>(eGrade::a06_Legend);
    for (const eEquipType type : EnumValues<eEquipType>()) {
        // Ends at the first type past the last ring, which relies on the types being listed in
        // ascending order.
        if (type > eEquipType::e04_Ring) break;
        // With six grades, type 0 gets grade 1, type 5 gets grade 6 and type 6 starts again at 1.
        account.AddItem(type, static_cast<eGrade>(1 + static_cast<int>(type) % kGrades));
    }
    for (int i = 0; i < EquipRules::kCombineCount; ++i) account.AddItem(eEquipType::c01_Helmet, eGrade::a01_Normal);
}

void Hoard(Account& account) {
    // The fixed seed gives the same bag each time.
    Random random(1);
    while (std::ssize(account.items) < MyValue::MaxInventoryCount) {
        const auto type = static_cast<eEquipType>(random.Between(0, static_cast<int>(eEquipType::e04_Ring)));
        const auto grade = static_cast<eGrade>(random.Between(1, static_cast<int>(eGrade::a06_Legend)));
        // The grade is drawn first because it limits the level.
        account.AddItem(type, grade, random.Between(1, EquipRules::MaxLevel(grade)));
    }
}

}  // namespace

void Furnish(Account& account, AccountKind kind) {
    account.agreed = kind != AccountKind::Fresh;
    // Relies on the order in which the kinds are declared.
    if (kind < AccountKind::Rich) return;
    account.gold = 500'000;
    account.gems = 20'000;
    account.keys = {5, 5};
    account.scrolls.fill(500);
    account.reviveTickets = 5;
    account.exp = 2000;
    account.progress.BestChapter = MyValue::MaxChapter;
    FillBag(account);
    if (kind == AccountKind::Hoarder) Hoard(account);
}

}  // namespace ql
