/*
 * Creates the player's account and applies the rules that depend on time. CatchUp brings an
 * account up to a given moment: it adds energy, starts a new day's counts and ends a monthly ad
 * remover. The remaining methods look up or change items, balances and skill levels for the back
 * end's functions.
 */
#include "local/backend/Account.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/records/Offers.h"
#include "local/backend/Catalogue.h"
#include "platform/core/DateText.h"
#include "platform/storage/Cipher.h"

namespace ql {
namespace {

std::string NewAccountId() {
    std::string id;
    // Two zero-padded hex digits a byte give an id of 16 characters.
    for (const unsigned char byte : SecureRandomBytes(8)) id += fmt::format("{:02X}", byte);
    return id;
}

/// The key travels as text, and its 32 characters are the key's bytes.
std::string NewCipherKey() {
    return ToBase64(SecureRandomBytes(24));
}

void RechargeEnergy(Account& account, DateTime now) {
    // A clock that was set back must not put the next point further off than one interval.
    account.energyChargedAt = std::min(account.energyChargedAt, now);
    // Energy above the maximum, which rewards can bring, counts as nothing missing and is not cut
    // back.
    const std::int64_t missing = std::max(MyValue::MaxEnergy - account.energy, 0);
    const std::int64_t points = std::min((now - account.energyChargedAt) / kEnergyInterval, missing);
    account.energy += static_cast<int>(points);
    // Time towards the next point is kept: after 40 minutes 3 points are added, the mark moves on
    // by 36 minutes and 4 still count. Once the energy is full the mark is now, so time spent full
    // earns nothing later.
    account.energyChargedAt = points == missing ? now : account.energyChargedAt + points * kEnergyInterval;
}

void BeginDay(Account& account, const Catalogue& catalogue, DateTime day) {
    account.day = day;
    account.energyVideos = catalogue.dailyEnergyVideos;
    account.reviveVideos = catalogue.dailyReviveVideos;
    account.attendanceOpen = true;
    // The count restarts on the day after the last row was claimed, not at the claim. It counts
    // claims rather than dates, so a missed day loses no place.
    if (account.attendanceDays >= std::ssize(catalogue.attendance)) account.attendanceDays = 0;
}

}  // namespace

Account Account::Create(const Catalogue& catalogue, DateTime now) {
    Account account;
    account.id = NewAccountId();
    account.cipherKey = NewCipherKey();
    account.gold = catalogue.newAccount.gold;
    account.gems = catalogue.newAccount.gems;
    account.keys[kHeroBox] = catalogue.newAccount.heroBoxKeys;
    account.reviveTickets = catalogue.newAccount.reviveTickets;
    account.newYearExchanges = catalogue.newAccount.newYearExchanges;
    account.AddItem(eEquipType::a01_Weapon, eGrade::a01_Normal);
    // A new account has full energy and no day yet, so this sets the charge time to now and begins
    // its first day.
    account.CatchUp(catalogue, now);
    return account;
}

void Account::CatchUp(const Catalogue& catalogue, DateTime now) {
    RechargeEnergy(*this, now);
    // A clock that was set back gives an earlier day, which renews nothing.
    if (StartOfDay(now) > day) BeginDay(*this, catalogue, StartOfDay(now));
    if (adRemover == AdRemover::Month && now >= adRemoverAt + std::chrono::days(Offers::kAdRemoverDays)) {
        adRemover = AdRemover::None;
    }
}

const OwnedItem& Account::AddItem(eEquipType type, eGrade grade, int level) {
    // Numbers only go up, so a removed item's seq is not handed out again. The reference points
    // into the vector, so don't hold it across another AddItem or RemoveItem.
    return items.emplace_back(OwnedItem{.seq = ++lastSeq, .type = type, .grade = grade, .level = level});
}

OwnedItem* Account::FindItem(std::int64_t seq) {
    const auto item = std::ranges::find(items, seq, &OwnedItem::seq);
    return item == items.end() ? nullptr : &*item;
}

void Account::RemoveItem(std::int64_t seq) {
    std::erase_if(items, [seq](const OwnedItem& item) { return item.seq == seq; });
}

int& Account::Balance(eCurrencyType currency) {
    switch (currency) {
        case eCurrencyType::GO: return gold;
        case eCurrencyType::GE: return gems;
        case eCurrencyType::EN: return energy;
        default: throw std::invalid_argument("An account holds no " + EnumName(currency));
    }
}

int Account::SkillLevel(eSkill skill) const {
    // A skill that was never raised has no entry and counts as level 0; looking it up adds none.
    const auto level = skillLevels.find(skill);
    return level == skillLevels.end() ? 0 : level->second;
}

}  // namespace ql
