#pragma once

#include "data/records/Enums.h"
#include "lobby/LobbyPopup.h"

namespace ql {

class Grid;
class RewardItemCard;
struct ChapterRewardData;

/// The popup that shows whatever has just been granted. Fill it with `Initiate`, `Add_Item` and `Add_End`.
class RewardItems : public LobbyPopup {
public:
    static Ref<RewardItems> Instance();

    void Describe(Members& members) override;

    void Initiate();
    void Add_Item(eGoods goods, int amount);
    void Add_Item(eEquipType item, eGrade grade);
    void Add_End();

    void Set(eGoods goods, int amount);
    void Set(const ChapterRewardData& crd);

    void OnClick_Back() { Hide(); }

private:
    Ref<RewardItemCard> AddCard();
    Routine LayOutSoon();

    static inline Ref<RewardItems> _ins;

    Ref<Grid> m_Grid;
    Ref<Object> go_cardPrefab;
    int cardCount_ = 0;
};

}  // namespace ql
