#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "data/records/Enums.h"

/// Prices and contents that no table holds, on which the lobby and the back end must agree.
namespace ql::Offers {

struct Goods {
    eGoods kind{};
    int amount = 0;
};

inline constexpr int kRunEnergy = 5;
inline constexpr int kReviveGems = 50;
inline constexpr int kEnergyPackGems = 100;
inline constexpr int kEnergyPackEnergy = 20;
inline constexpr int kVideoEnergy = 5;
inline constexpr int kCouponGold = 20000;
inline constexpr int kCouponGems = 100;
inline constexpr int kNewYearGems = 250;
/// The one attendance day that a video can't double.
inline constexpr int kLastAttendanceDay = 15;

inline constexpr int kHeroBoxGems = 60;
inline constexpr int kLegendBoxGems = 300;
/// The price of another legend box straight after one bought for gems.
inline constexpr int kLegendBoxRebuyGems = 260;

struct GradeOdds {
    eGrade grade{};
    int percent = 0;
};

inline constexpr GradeOdds kHeroBoxOdds[] = {{eGrade::a01_Normal, 70}, {eGrade::a02_Rare, 30}};
inline constexpr GradeOdds kLegendBoxOdds[] = {{eGrade::a02_Rare, 55}, {eGrade::a03_Unique, 40}, {eGrade::a04_Epic, 5}};

/// Shop rows by use.
constexpr bool IsChapterPackage(int shopId) {
    return shopId >= 1 && shopId <= 6;
}
constexpr bool IsDayPack(int shopId) {
    return shopId >= 101 && shopId <= 199;
}
constexpr bool IsHeroinePackage(int shopId) {
    return shopId >= 201 && shopId <= 299;
}
inline constexpr int kMonthAdRemoverId = 301;
inline constexpr int kPermanentAdRemoverId = 302;
inline constexpr int kAdRemoverDays = 30;

/// Which of the three day-pack times a day pack uses, from 0. The last is the video pack's.
inline constexpr int kVideoDayPack = 2;
constexpr int DayPackIndex(int shopId) {
    return std::min(shopId - 101, kVideoDayPack);
}

/// What a chapter package or a paid day pack holds, in the order that its card shows; nothing for any other row.
std::span<const Goods> PackageContents(int shopId);

inline constexpr int kVideoPackGems = 30;
inline constexpr int kVideoPackGold = 1200;
inline constexpr int kVideoPackScrollsEach = 2;

constexpr int PassiveLevelUpGold(int levelUpsBought) {
    return (levelUpsBought + 1) * 300;
}
constexpr int EnchantGold(int enchantsBought) {
    return std::clamp(250 * enchantsBought + 1000, 1000, 100000);
}

struct Salvage {
    int gold = 0;
    int scrolls = 0;
};

/// What decomposing an item returns; nothing for the grades that can't be decomposed.
constexpr std::optional<Salvage> SalvageOf(eGrade grade) {
    switch (grade) {
        case eGrade::a01_Normal: return Salvage{500, 2};
        case eGrade::a02_Rare: return Salvage{1500, 6};
        case eGrade::a03_Unique: return Salvage{4500, 18};
        case eGrade::a04_Epic: return Salvage{13500, 54};
        default: return std::nullopt;
    }
}

/// The account experience of a run. Chapter 3 is short and all bosses, so each of its stages counts five times.
constexpr int RunExp(int chapter, int stagesCleared) {
    return stagesCleared * chapter * (chapter == 3 ? 5 : 1);
}

}  // namespace ql::Offers
