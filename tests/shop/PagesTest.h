#pragma once

#include "data/tables/Table_Equip.h"
#include "support/GameTest.h"

namespace ql {

class ItemCard;

/// A player in the lobby, who gets at everything by touch.
class PagesTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Signs in, and turns to the page of that tab.
    void Enter(const std::string& page);
    void TurnTo(const std::string& page);
    /// Drags the list that holds the object until it is well inside the screen, and taps it.
    void ScrollAndTap(Ref<Object> target);
    /// The same for the object at that path below the lobby.
    void Use(const std::string& path) { ScrollAndTap(InLobby(path)); }
    void TapItem(int64_t seq);
    void TapCandidate(int64_t seq);
    void PressBack();
    void WatchVideo();
    void Pay() { Press("Body/Accept"); }
    /// Lets a box or a combination play to its end.
    void WaitForInput();

    static Ref<Object> InLobby(const std::string& path);
    static Ref<ItemCard> CardOf(int64_t seq, const Object& within);
    /// The number of the item in a slot; 0 for none.
    static int64_t WornIn(eRootEquipType slot);
    static int OpenScreens();
    static int Gems() { return User().Get_Money(eCurrencyType::GE); }
    static int Gold() { return User().Get_Money(eCurrencyType::GO); }
    static void Refuse(const std::string& function) { AnswerWith(function, R"({"error": "-1", "res": "-1"})"); }
};

}  // namespace ql
