/*
 * Maps a shop row's number to the fixed list of goods that it holds. The lists are constants with
 * static storage, so a returned span stays valid for the whole program and the caller owns
 * nothing.
 */
#include "data/records/Offers.h"

namespace ql::Offers {
namespace {

using enum eGoods;

constexpr Goods kFirstPackage[] = {{a02_Money_GE, 300}, {a01_Money_GO, 10000}, {a07_Reincarnation, 5}};
constexpr Goods kSecondPackage[] = {
    {a04_Key2, 3}, {a02_Money_GE, 1000}, {a01_Money_GO, 20000}, {a07_Reincarnation, 10}};
constexpr Goods kMiddlePackage[] = {{a04_Key2, 5}, {a02_Money_GE, 1500}, {a13_ScrollAll, 100}, {a07_Reincarnation, 10}};
constexpr Goods kLatePackage[] = {{a14_ItemEpic, 1}, {a04_Key2, 8}, {a02_Money_GE, 2500}, {a13_ScrollAll, 160}};
constexpr Goods kSmallDayPack[] = {{a03_Key1, 2}, {a13_ScrollAll, 30}, {a01_Money_GO, 5000}};
constexpr Goods kLargeDayPack[] = {{a04_Key2, 2}, {a03_Key1, 1}, {a13_ScrollAll, 80}};

}  // namespace

std::span<const Goods> PackageContents(int shopId) {
    switch (shopId) {
        case 1: return kFirstPackage;
        case 2: return kSecondPackage;
        case 3:
        case 4: return kMiddlePackage;
        case 5:
        case 6: return kLatePackage;
        case 101: return kSmallDayPack;
        case 102: return kLargeDayPack;
        // An empty span, which is also what heroine packages, ad removers and day packs from 103
        // up get.
        default: return {};
    }
}

}  // namespace ql::Offers
