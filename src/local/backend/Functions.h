#pragma once

#include "local/backend/Request.h"

/// The server functions. Each returns its reply, or throws a `Refusal` with one of the codes that it declares.
namespace ql::backend {

// RunFunctions.cpp
Json StartGame(Request& request);
Json GetInGameData(Request& request);
Json Reincarnation(Request& request);
Json EndGame(Request& request);

// AccountFunctions.cpp
Json GetUserReadOnlyData(Request& request);
Json SetUserReadOnlyData(Request& request);
Json Agree(Request& request);
Json SelectPC(Request& request);
Json GetAttendance(Request& request);
Json ChapterStageReward(Request& request);
Json Coupon(Request& request);
Json SkillLevelUp(Request& request);
Json PassiveSkillLevelUp(Request& request);

// ItemFunctions.cpp
Json OpenBoxWithGems(Request& request);
Json OpenBoxWithKey(Request& request, Box box);
Json OpenFreeBox(Request& request, Box box);
Json DeleteItem(Request& request);
Json CombineItem(Request& request);
Json ItemLevelUp(Request& request);

// ShopFunctions.cpp
Json BuyGold(Request& request);
Json BuyEnergy(Request& request);
Json ViewEnergyVideo(Request& request);
Json BuyPC(Request& request);
Json NewYearExchange(Request& request);
Json CheckPackage(Request& request);
Json ClaimVideoPack(Request& request);
Json DeliverGems(Request& request);
Json DeliverPackage(Request& request);
Json DeliverAdRemover(Request& request);

}  // namespace ql::backend
