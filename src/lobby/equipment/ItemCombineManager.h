/*
 * Declares the combine screen and the state it keeps between clicks: the picked cards, the widgets
 * that display them, and the effects played while the server is asked.
 */
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "data/records/EquipRules.h"
#include "data/tables/Table_Equip.h"
#include "lobby/items/TweenedPopup.h"
#include "platform/core/Clock.h"

namespace ql {

class Grid;
class ItemCard;
class ScrollView;
class Sprite;

/// The screen on which three like items are picked, and fused into one of the next grade.
class ItemCombineManager : public TweenedPopup {
public:
    static Ref<ItemCombineManager> Instance();
    void Describe(Members& members) override;

    void Set();
    void Set_SelectItem(Ref<ItemCard> _ic);
    void Add(Ref<ItemCard> _ic);
    void Cancel();
    void OnClick_Combine();

private:
    // One entry for each pick. The arrays built on it run in parallel: pick 0 uses entry 0 of the
    // holders, placeholders and plates.
    template <class T>
    using ForEachPick = std::array<T, EquipRules::kCombineCount>;
    struct Fusion;

    void OnClosed() override;
    bool IsComplete() const { return std::ssize(list_selectitemscard) == EquipRules::kCombineCount; }
    void ShowCombineButton(bool shown);
    Routine CombineBtnAnim();
    void OnCombined(const Fusion& fusion, const nlohmann::ordered_json& reply);
    void OnRefused();
    // Takes the fusion by value, because the routine is suspended and resumed after its caller has
    // returned.
    Routine Reveal(Fusion fusion);

    static inline Ref<ItemCombineManager> _ins;

    Ref<Object> tf_btnCombine;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Object> go_ItemCard;
    Ref<Object> emptyHint_;
    ForEachPick<Ref<Object>> tfs_selectitems;
    ForEachPick<Ref<Object>> arr_Back;
    ForEachPick<Ref<Sprite>> plates_;

    // In click order; a card's position here is also its index in the ForEachPick arrays. Add
    // keeps all entries of one equip type.
    std::vector<Ref<ItemCard>> list_selectitemscard;
    // Not listed in Describe; OnClick_Combine passes it to Replay along with the effect's path.
    Ref<Object> go_tornado;
    Ref<Object> go_whitescreen;
};

}  // namespace ql
