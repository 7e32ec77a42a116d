/*
 * Leads the game through fixed series of screens and calls a visitor with a name for each one as
 * it shows. A route is a method of Walker, built from helpers that wait for a button, tap it, let
 * the screen settle and report it. The table in All pairs each route with a name and a kind of
 * account, but Walk doesn't look at the account, so the driver must have been started with it.
 * Steps lean on the screens that earlier ones left open, so moving one changes what the later ones
 * find.
 */
#include "workbench/Tours.h"

#include "data/UserInfoManager.h"
#include "data/records/Scrolls.h"
#include "framework/screens/BackKeyManager.h"
#include "framework/screens/DontTouch.h"
#include "lobby/Lobby.h"
#include "lobby/equipment/ItemCombineManager.h"
#include "lobby/items/ItemCard.h"
#include "local/LocalServices.h"
#include "platform/ui/text/Localization.h"
#include "server/ServerInfo.h"
#include "stage/hud/InGameUIMgr.h"
#include "workbench/Driver.h"
#include "workbench/Runs.h"
#include "workbench/bot/Bot.h"

namespace ql {

// Keeps references to the driver and the visitor, so it must not outlive the call to Walk that
// made it.
class Tour::Walker {
public:
    Walker(Driver& driver, const Visit& visit) : driver_(driver), visit_(visit) {}

    void FirstStart() {
        Look("splash", 1);
        // Holds the news up for three seconds, so that the title is still showing when it is
        // visited two seconds later.
        Local().courier.Arrange("ReadNews", {.kind = Fault::Kind::Delay, .seconds = 3});
        Look("title", 2);
        driver_.SignIn();
        Look("terms");
        Open("Start", "first choice");
        Tap("IngameSkillCard");
        Look("first steps");
    }

    void Troubles() {
        // The game gets no answer to this request, which brings up the message whose OK is awaited
        // next.
        Local().courier.Arrange("ReadNews", {.kind = Fault::Kind::LoseReply});
        Await("OK");
        Look("no answer");
        Open("OK", "dead end");
        Tap("Retry");
        EnterLobby();
        driver_.Tap("Start");
        // Short, to catch the loading screen before the room replaces it.
        Look("loading", 0.25);
        Pick();
        EnterPortal(driver_);
        // Leaves an unfinished run behind, which the next sign-in offers to resume.
        driver_.Restart();
        driver_.SignIn();
        Look("resume");
    }

    void BareLobby() {
        // Not EnterLobby, since that would close the attendance popup that is to be visited first.
        driver_.SignIn();
        Look("attendance");
        Open("Today", "today's gift");
        Open("Plain", "reward");
        CloseAll();
        Look("stage page, new");
        Peek("Ranks", "ranks, empty");
        Peek("Leaderboard", "records, empty", "Close");
        Open("Sprite_Equip", "equipment page, new");
        Peek("Bag/Combine", "combine, empty");
        Open("Sprite_ES", "enchant page, locked");
        Tap("Sprite_PS");
        Tap("LevelUp");
        Look("passive page, spent", 2);
        Tap("Sprite_Shop");
        ScrollTo("~LegendBox/Buy");
        Peek("LegendBox/Buy", "short of gems");
        // Peek has closed its popup, so this key press reaches the bare lobby and brings up the
        // question whether to quit.
        driver_.Back();
        Look("quit");
    }

    void StagePage() {
        EnterLobby();
        Look("stage page");
        Peek("Reward", "stage reward");
        Open("Island", "chapters");
        CloseAll();
        Peek("DayPack", "day packs");
        Peek("News", "news");
        Peek("Coupon", "coupon");
        Peek("Achievements", "achievements", "Close");
        Peek("TopBar/Energy", "energy");
        // Its dates are past.
        InLobby("~NewYear").SetActive(true);
        driver_.Wait(kSettleSeconds);
        Peek("NewYear", "new year");
        Tap("Sprite_PS");
        Look("passive page");
        Open("Sprite_ES", "enchant page");
        Peek("EnchantCard", "skill");
        Tap("Foot/Enchant");
        // Adds to the 0.8 s that Tap has waited, so the visit comes about 4.3 s after the tap.
        Look("enchanted", 3.5);
        CloseAll();
        Open("Sprite_Option", "options");
        Open("Language/List", "languages");
    }

    void Milestones() {
        // Edited before EnterLobby signs in, so that the lobby opens on this progress.
        Local().backEnd.EditAccount([](Account& account) {
            account.progress = {
                .BestChapter = 2, .BestStage = 3, .RewardChapter = 1, .RewardStage = 50, .SelectChapter = 2};
        });
        EnterLobby();
        Peek("Reward", "stage rewards");
        Tap("Island");
        const Vec2 size = driver_.Options().size;
        // Swipes left, from 486 to 108 on a screen 540 wide, to go from the selected chapter 2 to
        // the one after it, which is past the best.
        driver_.Drag(size * Vec2(0.9f, 0.5f), size * Vec2(0.2f, 0.5f), 0.5);
        Look("chapter, locked");
    }

    void Shop() {
        EnterLobby();
        Open("Sprite_Shop", "shop");
        Open("Package/Buy", "store");
        Open("Accept", "package");
        CloseAll();
        ScrollTo("~HeroBox/Free");
        Look("shop, boxes");
        ScrollTo("~OddsInfo");
        Open("OddsInfo", "odds");
        // The same button puts the odds away again before the page is scrolled back.
        Tap("OddsInfo");
        ScrollTo("~HeroBox/Free");
        Open("HeroBox/Free", "video");
        // The box can be closed only when the video is over, so this waits out both the video and
        // the opening.
        Await("Buttons/Close");
        Look("hero box");
        Tap("Buttons/Close");
        Tap("LegendBox/Buy");
        Await("Buttons/Close");
        Look("legend box");
        Tap("Buttons/Close");
        ScrollTo("~Wares/Gold/Gold1");
        Look("shop, money");
        Tap("Gold1");
        Look("gold bought");
    }

    void Equipment() {
        EnterLobby();
        Open("Sprite_Equip", "equipment page");
        // The ring has to come last: CloseAll stands at the start of a round, so the ring's popup
        // stays open for the upgrade, decompose and equip steps below.
        for (const eEquipType type : {eEquipType::a05_Weapon, eEquipType::b01_Armor, eEquipType::e04_Ring}) {
            CloseAll();
            TapItem(InLobby("~Bag"), type);
            Look("item " + EnumName(type));
        }
        Open("Body/Upgrade", "upgraded");
        // Closed by its own button, since CloseAll would take the ring's popup along.
        Peek("Body/Decompose", "decompose", "Keep");
        Tap("Body/Equip");
        Look("ring slots");
        Tap("TapToEquip");
        driver_.TapAt(driver_.ScrollTo(*InLobby("~Bag/Scrolls").Child(0)));
        Look("scroll");
        CloseAll();
        Look("bag");
        ScrollTo("~Bag/Combine");
        Combine();
        ScrollTo("~Hall/Heroines");
        Open("Hall/Heroines", "heroines");
        const Vec2 size = driver_.Options().size;
        for (const char* screen : {"heroine for sale", "another heroine"}) {
            // The height is measured from the bottom edge in parts of the width, about 200 pixels
            // at a width of 540. Each swipe starts from where the last one left the row.
            driver_.Drag({size.x * 0.9f, size.y - size.x * 0.37f}, {size.x * 0.2f, size.y - size.x * 0.37f}, 0.6);
            Look(screen, 1.5);
        }
    }

    void Run() {
        using enum eSkill;
        RunStart start{.stage = 5, .skills = {a001_Multishot, a021_Blaze, a034_RoomBlessings, a045_Flexibility}};
        // Each further mention of a skill raises its level, so four copies bring this one to its
        // fourth.
        start.skills.insert(start.skills.end(), 4, a007_CriticalChanceUP_10);
        StartRun(driver_, start);
        Bot bot(driver_);
        bot.Play(3);
        bot.Rest();
        // No settling time, or the fight would move on without the bot.
        Look("fight", 0);
        CarryLoot();
        Open("PauseButton", "pause");
        // Closing by name shuts this popup alone, so that the pause screen is still there for
        // Resume.
        Peek("Leave", "leave", "Close");
        Tap("Resume");
        // Adds a choice of skill, for the visit to "level up" below.
        InGameUIMgr::Instance()->AddSkillCount();
        SlayMonsters(driver_);
        Pick("level up");
        while (!driver_.Shows(Localize("BonusTitle"))) Pick();
        // The loop above took the choices that came before and stopped with the bonus still open,
        // so this one shows it and takes its card.
        Pick("bonus");
        EnterPortal(driver_);
        FellHeroine(driver_);
        Await("Close");
        Look("revive");
        // Arranged before the tap on Close, which ends the run and sends the request. The game
        // then offers Resend, and the second attempt leads to the defeat screen.
        Local().courier.Arrange("EndGame", {.kind = Fault::Kind::LoseReply});
        Tap("Close");
        Await("Resend");
        Look("unanswered");

        Tap("Resend");
        Await("Ready");
        Look("defeat");
    }

    void Bosses() {
        // Without tickets, reviving is offered for gems, as the visit after stage 41 needs.
        Local().backEnd.EditAccount([](Account& account) { account.reviveTickets = 0; });
        StartRun(driver_, {.stage = 10});
        Look("boss", 3);
        SlayMonsters(driver_);
        while (!driver_.Shows(Localize("RouletteTitle"))) Pick();
        Look("roulette");
        // StartRun goes back to the lobby by itself and gives up the run in progress, so the
        // stages can follow each other directly.
        StartRun(driver_, {.stage = 41});
        driver_.Wait(kSettleSeconds);
        FellHeroine(driver_);
        Await("UseGems");
        Look("revive for gems");
        Tap("UseGems");
        StartRun(driver_, {.stage = 50});
        Look("last boss", 3);
        SlayMonsters(driver_);
        Await("OK");
        Look("new skills");
        Open("OK", "victory");
        Open("Ready", "review");
        Tap("Close");
        driver_.WaitUntil([] { return static_cast<bool>(Lobby::Instance()); });
        // Leaves time for the lobby's popups to open, so that CloseAll finds them in its count.
        driver_.Wait(2);
        CloseAll();
        Tap("Ranks");
        Open("Tab1", "ranks");
    }

private:
    // Comes to 48 frames, for pages and popups to finish moving before they are visited or tapped.
    static constexpr double kSettleSeconds = 0.8;

    static LocalServices& Local() { return LocalServices::Current(); }
    static Object& InLobby(std::string_view path) { return *Lobby::Instance()->Owner().Find(path); }

    // The visitor runs between frames, so the game stands still while it works.
    void Look(const std::string& screen, double afterSeconds = kSettleSeconds) {
        driver_.Wait(afterSeconds);
        visit_(screen);
    }
    void Await(const std::string& button) {
        if (!driver_.WaitUntil([&] { return driver_.CanTap(button); })) throw std::runtime_error("no way to " + button);
    }
    // Waits on both sides: before, until the button can be reached, and after, until the screen
    // has settled. That is why Open can visit without a wait of its own.
    void Tap(const std::string& button) {
        Await(button);
        driver_.Tap(button);
        driver_.Wait(kSettleSeconds);
    }
    void Open(const std::string& button, const std::string& screen) {
        Tap(button);
        visit_(screen);
    }
    /// Opens a popup and closes it again, by the back key unless a button is named.
    void Peek(const std::string& button, const std::string& screen, const std::string& close = "") {
        Open(button, screen);
        close.empty() ? CloseAll() : Tap(close);
    }
    void CloseAll() {
        // The back key is pressed only after the touch block has gone, as the game may not heed it
        // before.
        driver_.WaitUntil([] { return !DontTouch::Instance()->Owner().IsActive(); });
        // The depth is read once and counted down, so the loop ends even if a key press opens
        // something new. A depth of 2 takes two presses and about 1.6 s; a depth of 0 presses
        // nothing, which would bring up the quit screen.
        for (int open = BackKeyManager::Instance()->Depth(); open > 0; --open) {
            driver_.Back();
            driver_.Wait(kSettleSeconds);
        }
    }

    void EnterLobby() {
        driver_.SignIn();
        CloseAll();
    }
    void ScrollTo(std::string_view path) { driver_.ScrollTo(InLobby(path)); }

    /// Taps up to `count` of the cards below `list` that show such an item.
    void TapItem(const Object& list, eEquipType type, int count = 1) {
        for (const Ref<ItemCard> card : list.GetAllInChildren<ItemCard>()) {
            const ItemRef item = card->Get_EquipData();
            // `count` goes down only for cards of the right type, as it is tested last. With a
            // count of 3, a fourth helmet is left alone.
            if (item && item->EquipType == type && count-- > 0) driver_.TapAt(driver_.ScrollTo(card->Owner()));
        }
    }
    /// Gives her what the run may still drop, as if she had found it.
    static void CarryLoot() {
        ChapterServerData& grant = ServerInfo::Instance()->m_ChapterServerData;
        UserInfoManager& user = *UserInfoManager::Instance();
        // The list is taken out of the grant as it is handed over, so the run can't drop the same
        // items again.
        for (const eEquipType type : std::exchange(grant.list_Item, {})) user.Set_GetItemInfo(type);
        for (int kind = 0; kind < kScrollKinds; ++kind) {
            // Set to zero for the same reason; a kind with nothing left is skipped rather than
            // added with a count of 0.
            const int count = std::exchange(grant.arr_MaxScroll.at(kind), 0);
            if (count > 0) user.Set_GetItemInfo(ScrollKey(kind), count);
        }
    }
    void Combine() {
        Tap("Bag/Combine");
        // Three of a kind fill the combination, which lets Fuse be tapped.
        TapItem(ItemCombineManager::Instance()->Owner(), eEquipType::c01_Helmet, 3);
        Look("combine");
        Tap("Body/Fuse");
        Await("Body/OK");
        Look("combined", 1.5);
        CloseAll();
    }
    /// Takes a card of the choice that comes next, if it has cards.
    void Pick(const std::string& screen = "") {
        // A choice may open with a Start button in place of cards, so either one counts.
        const auto opened = [this] { return driver_.CanTap("IngameSkillCard") || driver_.CanTap("Start"); };
        if (!driver_.WaitUntil(opened)) throw std::runtime_error("no choice opened");
        if (!screen.empty()) Look(screen);
        // With Start alone, nothing is tapped and the screen stays open; the loops that call this
        // then find its title and stop.
        if (driver_.CanTap("IngameSkillCard")) Tap("IngameSkillCard");
    }

    Driver& driver_;
    const Visit& visit_;
};

std::span<const Tour> Tour::All() {
    using enum AccountKind;
    // Static, because the span that is returned points into it.
    static const Tour tours[] = {
        {"start", Fresh, &Walker::FirstStart},      {"bare", Lobby, &Walker::BareLobby},
        {"troubles", Lobby, &Walker::Troubles},     {"lobby", Rich, &Walker::StagePage},
        {"milestones", Lobby, &Walker::Milestones}, {"shop", Rich, &Walker::Shop},
        {"equipment", Rich, &Walker::Equipment},    {"run", Rich, &Walker::Run},
        {"bosses", Lobby, &Walker::Bosses},
    };
    return tours;
}

void Tour::Walk(Driver& driver, const Visit& visit) const {
    (Walker(driver, visit).*route)();
}

}  // namespace ql
