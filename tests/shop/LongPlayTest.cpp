/*
 * Plays the game at random through 240 moves and checks over and over that a restarted client owns
 * what the screen showed before. Each move picks an activity, taps about and then backs out until
 * the tabs are free, which is the state that the next move expects. After every twentieth move the
 * stock is compared across a restart, and play goes on some hours later. All choices come from one
 * seeded generator, so a seed can be played again.
 */
#include "PagesTest.h"
#include "data/tables/Table_Skill.h"
#include "lobby/Lobby.h"
#include "platform/core/Random.h"
#include "workbench/Runs.h"

namespace ql {
namespace {

constexpr int kMoves = 240;
constexpr int kMovesPerSitting = 20;
constexpr const char* kPages[] = {"Shop", "Equip", "Stage", "PS", "ES", "Option"};
/// What the player asks of the back end.
constexpr const char* kFunctions[] = {"BuyItem_byGem", "BuyItem_byKey1", "BuyItem_byKey2", "ViewADBox_Hero",
                                      "BuyGO",         "BuyEN",          "ViewAD",         "BuyCheck_InAppItem",
                                      "ItemLevelUp",   "Del_Item",       "CombineItem",    "SkillLevelUp",
                                      "PSkillLevelUp", "BuyPC",          "SelectPC",       "Get_Attendance",
                                      "StartGame",     "Reincarnation"};

/// All that the player owns, by name, as the game shows it.
using Belongings = std::map<std::string, int64_t>;

// Flattens the client's tables into names and numbers, so that two stocks can be compared as maps
// and a difference is printed by name. Insertion doesn't replace a name that is already there, so
// the names must differ between the groups.
Belongings TakeStock() {
    const UserInfoManager& user = *UserInfoManager::Instance();
    Belongings stock{{"tickets", user.Reincarnation},
                     {"heroine", user.m_iSelectPlayer},
                     {"exp", user.m_UserInfoServerData.Exp},
                     {"packages", user.Pakage}};
    for (const auto& counts : {user.dic_Currency, user.dic_KeyInfo, user.dic_ScrollInfo}) {
        stock.insert(counts.begin(), counts.end());
    }
    for (const auto& [number, owned] : user.dic_PCBuy) stock[fmt::format("heroine {}", number)] = owned;
    for (const SkillData& skill : Table_Skill::Instance()->Get_AllSkillData()) {
        // Passive skills keep their level in Level, the others in OutGameLv.
        stock[EnumName(skill.SkillID)] = skill.Passive ? skill.Level : skill.OutGameLv;
    }
    for (const ItemRef& item : Table_Equip::Instance()->Get_AllInventoryItemList()) {
        // Slot and grade are part of the name, so wearing an item or changing its grade counts as
        // a difference, just as a new level does.
        stock[fmt::format("item {} {} {} in {}", item->Seq, EnumName(item->EquipType), EnumName(item->Grade),
                          EnumName(item->IsEquip))] = item->Level;
    }
    // An entry of zero and no entry at all mean the same, and must not make two stocks differ.
    std::erase_if(stock, [](const auto& entry) { return entry.second == 0; });
    return stock;
}

/// A restless player: every move sets out to do something, and then taps whatever happens to be on the screen.
class LongPlay : public PagesTest, public testing::WithParamInterface<int> {
protected:
    // The same seed serves the driver and the dice.
    LongPlay() : PagesTest(DriverOptions{.seed = uint64_t(GetParam()), .account = AccountKind::Rich}) {}

    // Before about one move in three, the next call of some function is set to be refused. The
    // function is drawn apart from the activity, so it need not be one that this move uses.
    void Move() {
        // Names that appear twice are twice as likely: of twelve entries, browsing, shopping and
        // tinkering have two each.
        static constexpr std::array kKinds{&LongPlay::Browse,     &LongPlay::Browse,       &LongPlay::GoShopping,
                                           &LongPlay::Tinker,     &LongPlay::Tinker,       &LongPlay::Combine,
                                           &LongPlay::Train,      &LongPlay::MeetHeroines, &LongPlay::BuyEnergy,
                                           &LongPlay::GoShopping, &LongPlay::PlayRun,      &LongPlay::CollectGifts};
        // A heroine who is paid for and then refused rightly arrives with the next start.
        if (const std::string function = AnyOf(kFunctions); function != "BuyPC" && dice.Index(3) == 0) Refuse(function);
        (this->*AnyOf(kKinds))();
        ComeToRest();
    }

    void Browse() {
        TurnTo(AnyOf(kPages));
        TapAround(4);
    }

    void GoShopping() {
        static constexpr const char* kWares[] = {"~HeroBox/Buy",  "~HeroBox/Buy",      "~LegendBox/Buy",
                                                 "~HeroBox/Free", "~Wares/Gold/Gold2", "~Wares/Gems/Gems1",
                                                 "~Package/Buy"};
        TurnTo("Shop");
        // Wares that aren't on offer at the moment are passed over, and the move goes on with the
        // taps.
        if (const Ref<Object> ware = InLobby(AnyOf(kWares)); ware->IsActive()) ScrollAndTap(ware);
        TapAround(2);
    }

    void Tinker() {
        TurnTo("Equip");
        TapItem(AnyOf(Table_Equip::Instance()->Get_AllInventoryItemList())->Seq);
        if (dice.Index(4) == 0) PressThoseOffered({"Body/Decompose", "Body/Confirm"});
        TapAround(3);
        // If one of the taps was on Equip for a ring, this puts it into a slot.
        PressThoseOffered({"TapToEquip"});
    }

    void Combine() {
        const std::vector<ItemRef> candidates = Table_Equip::Instance()->Get_DuplicateList();
        if (candidates.empty()) return;
        TurnTo("Equip");
        Use("~Bag/Combine");
        // Relies on a list that isn't empty starting with three items that can be combined.
        for (const int index : {0, 1, 2}) TapCandidate(candidates[index]->Seq);
        Press("Body/Fuse");
    }

    void Train() {
        // The same throw picks both the page and the button that belongs to it.
        const bool passive = dice.Index(2) == 0;
        TurnTo(passive ? "PS" : "ES");
        Press(passive ? "Foot/LevelUp" : "Foot/Enchant");
    }

    void MeetHeroines() {
        TurnTo("Equip");
        Use("~Hall/Heroines");
        driver.Wait(kSettle);
        const Vec2 strip = Vec2(driver.Options().size) * Vec2(0.5f, 0.8f);
        // The range leans to the left, from -250 to 150, so that over many visits the strip moves
        // on to further heroines.
        driver.Drag(strip, strip + Vec2(dice.Between(-250, 150), 0), 0.4);
        driver.Wait(1);
        PressThoseOffered({"Foot/BuyForGold", "Foot/BuyForGems", "Foot/BuyForMoney", "Body/Accept", "Foot/Select"});
    }

    void CollectGifts() {
        TurnTo("Stage");
        Press(AnyOf(std::array{"Left/Attendance", "Left/DayPack", "Foot/Reward"}));
        PressThoseOffered({"Today"});
        TapAround(2);
    }

    // Looks for each button only after the one before it has been pressed. The order therefore
    // matters: a later name may belong to a screen that an earlier one opens.
    void PressThoseOffered(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            if (driver.CanTap(button)) Press(button);
        }
    }

    void BuyEnergy() {
        Press("TopBar/Energy");
        TapAround(2);
    }

    /// The fight is left out: the heroine takes some of what the run may drop, and falls until she stays down.
    void PlayRun() {
        TurnTo("Stage");
        Press("Start");
        // The lobby is still there when the run wasn't granted, for instance because StartGame was
        // refused.
        if (Lobby::Instance()) return;
        driver.Wait(2);
        const ChapterServerData& grant = Server().m_ChapterServerData;
        // Each amount stays within what the server granted for this run, starting from its gold
        // per mob.
        User().Set_GetItemInfo(grant.GoldPerMob * dice.Index(10));
        User().Set_GetItemInfo(ScrollKey(dice.Index(kScrollKinds)), dice.Index(5));
        if (!grant.list_Item.empty()) User().Set_GetItemInfo(grant.list_Item.front());
        for (int turns = 0; !Lobby::Instance(); ++turns) {
            ASSERT_LT(turns, 40) << "the run doesn't lead back to the lobby";
            SeeItOut();
            // Seeing out a screen may already have led back to the lobby, where there is no
            // heroine to fell.
            if (Lobby::Instance()) break;
            // The pause button shows that the fight is on; otherwise some result or offer is in
            // the way, and the tap below deals with it.
            if (driver.CanTap("PauseButton")) {
                FellHeroine(driver);
                driver.Wait(2);
            }
            TapAround(1);
        }
        driver.Wait(2);
        // Counts only runs that came back to the lobby; the test wants more than three of them.
        ++runs;
    }

    void TapAround(int taps) {
        for (; taps > 0; --taps) {
            std::vector<ButtonOnScreen> buttons = driver.Buttons();
            // Start would begin a run outside PlayRun, and the Sprite_ buttons are the tabs, which
            // would lead away from the page that the move has chosen.
            std::erase_if(buttons, [](const ButtonOnScreen& button) {
                return button.path.ends_with("/Start") || button.path.find("/Sprite_") != std::string::npos;
            });
            if (!buttons.empty()) driver.TapAt(AnyOf(buttons).point);
            // Some taps come hard on the last one's heels.
            driver.Wait(dice.Index(4) == 0 ? 0.05 : kSettle);
            // One time in four the next tap comes without waiting for the screen to be ready.
            if (dice.Index(4) > 0) SeeItOut();
        }
    }

    void SeeItOut() {
        if (Tells("VideoCloseWarning")) WatchVideo();
        WaitForInput();
    }

    /// The back key must close one screen after another, until the tabs are free.
    void ComeToRest() {
        // The comma makes SeeItOut run before every check, so a video or an animation is over
        // before the screens are counted.
        for (int presses = 0; SeeItOut(), OpenScreens() > 0 || !driver.CanTap("Sprite_Stage"); ++presses) {
            ASSERT_LT(presses, 8) << "stuck at " << testing::PrintToString(driver.Texts());
            PressBack();
        }
        PressThoseOffered({"Placing/Cancel"});
    }

    void RestartAndCompare() {
        // Long enough for the last coin to reach the top bar.
        driver.Wait(3);
        ExpectInStep();
        for (const int balance : {Gold(), Gems()})
            EXPECT_THAT(driver.Texts(), testing::Contains(std::to_string(balance)));
        // Adds up over all sittings; at the end it matters only which sums are still zero.
        for (const char* function : kFunctions) sent[function] += Local().courier.TimesSent(function);

        const Belongings before = TakeStock();
        driver.Restart();
        Enter("Stage");
        EXPECT_THAT(TakeStock(), testing::ContainerEq(before));
    }

    // Takes arrays and vectors alike, which must not be empty. It returns a copy, so the list may
    // be a temporary.
    template <class List>
    auto AnyOf(const List& list) -> std::remove_cvref_t<decltype(list[0])> {
        return list[dice.Index(std::size(list))];
    }

    Random dice{uint64_t(GetParam())};
    std::map<std::string, int> sent;
    int runs = 0;
};

TEST_P(LongPlay, WhatTheScreenShowedIsThereAfterARestart) {
    Edit([](Account& account) {
        // Keys and a dozen equal rings give the boxes and the combining something to work with
        // from the start.
        account.keys = {2, 1};
        for (int i = 0; i < 12; ++i) account.AddItem(eEquipType::e02_Ring, eGrade::a01_Normal);
    });
    Enter("Stage");
    // Stops at the first failure, since everything after it would start from a state already known
    // to be wrong.
    for (int move = 1; move <= kMoves && !HasFailure(); ++move) {
        SCOPED_TRACE(fmt::format("move {}", move));
        Move();
        if (move % kMovesPerSitting != 0) continue;
        RestartAndCompare();
        // Up to 19 hours pass here, and only after the comparison, because energy that returns
        // with time would change the stock.
        driver.Restart(dice.Index(20) * 3600);
        Enter("Stage");
    }
    // One activity in twelve is a run, which makes about 20 in 240 moves, so more than three
    // leaves room for refusals and chance.
    EXPECT_GT(runs, 3);
    // Chance may pass one or two by; more than that means that the player no longer finds the buttons.
    std::erase_if(sent, [](const auto& calls) { return calls.second > 0; });
    EXPECT_THAT(sent, testing::SizeIs(testing::Le(2))) << "never asked for";
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongPlay, testing::Values(1, 2));

}  // namespace
}  // namespace ql
