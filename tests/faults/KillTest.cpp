/*
 * Kills the game at random moments and checks that the next start finds a consistent profile.
 * PlayUntilKilled forks a child that plays; the child notes what it is doing and what the game has
 * confirmed in shared memory, and the parent waits for the wanted activity, lets a random moment
 * pass and sends SIGKILL. The parent then opens the same profile itself and compares it with the
 * notes. A request that was under way at the kill may have been carried out or not, so many checks
 * allow two results.
 */
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

#include "actors/heroine/PCActor.h"
#include "data/RunSave.h"
#include "data/records/MyValue.h"
#include "data/records/Offers.h"
#include "data/tables/Table_Equip.h"
#include "faults/ProfileTest.h"
#include "framework/AesOperation.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "platform/ui/text/Localization.h"
#include "stage/MonsterInfo.h"
#include "stage/screens/InGameEndResult.h"
#include "workbench/Runs.h"
#include "workbench/bot/Bot.h"

namespace ql {
namespace {

// Bought by Purchase, and used by CheckAccount to work out the gems that were paid for.
constexpr int kGemPack = 401;
constexpr int kGoldOfARun = 7;

// The order matters: the activities before kFight are those that the first test goes through in
// turn, and kActivities is their total number.
enum Activity { kSigningIn, kPurchase, kCombination, kStageStart, kReport, kFight, kFallen, kActivities };

/// What the game had been told when it died. It is in memory that outlives the process.
struct Acknowledged {
    // The parent reads this while the child runs, to learn when to strike.
    Activity activity = kSigningIn;
    int gems = 0;
    int gold = 0;
    int combinations = 0;
    int stage = 0;
    int hp = 0;
    /// The gold that a run had brought when she fell.
    int loot = 0;
};

/// A player who buys, combines, starts stages and reports runs as fast as the game lets her, for ever.
class Player {
public:
    Player(const DriverOptions& options, Acknowledged& acknowledged) : driver_(options), told_(acknowledged) {}

    [[noreturn]] void Play() {
        SignIn(driver_);
        for (;;) {
            Purchase();
            Combine();
            Run();
        }
    }

private:
    /// Anything but the kill is a failure, which the exit status tells.
    void Await(const std::function<bool()>& done) {
        // _exit leaves at once, without the exit handlers and destructors that the child has
        // inherited from the test program.
        if (!driver_.WaitUntil(done) || !driver_.Errors().empty()) _exit(1);
    }

    void Purchase() {
        told_.activity = kPurchase;
        const int before = User().Get_Money(eCurrencyType::GE);
        const StoreProduct product = Server().Get_Product_byID(*Local().catalogue.Article(kGemPack)).value();
        // Paying and receiving are two requests, the second made in the answer to the first. A
        // kill can fall between them, and the next start has to deliver what is still owed.
        Server().Buy_InAppProduct(product, [](bool) { Server().Update_InAppItem(0, {}, 1); });
        Await([this] { return driver_.CanTap("Accept"); });
        driver_.Wait(0.3);
        driver_.Tap("Accept");
        Await([before] { return User().Get_Money(eCurrencyType::GE) > before; });
        // Noted after the balance has risen. If the kill comes in between, the account holds more
        // than was noted, never less.
        told_.gems = User().Get_Money(eCurrencyType::GE);
        driver_.Wait(0.3);
    }

    void Combine() {
        told_.activity = kCombination;
        std::vector<int64_t> rings;
        // The last result makes way for three new rings, and is counted as a ticket, so the account stays small.
        Local().backEnd.EditAccount([&rings](Account& account) {
            account.reviveTickets +=
                std::erase_if(account.items, [](const OwnedItem& item) { return item.grade == eGrade::a02_Rare; });
            while (account.items.size() < 4) account.AddItem(eEquipType::e01_Ring, eGrade::a01_Normal);
            for (const OwnedItem& item : account.items) rings.push_back(item.seq);
            // Restored each time, or the runs would soon use up the energy.
            account.energy = Offers::kRunEnergy;
        });
        const int before = told_.combinations;
        // Counted in the answer itself, so no moment passes between the game's learning of the
        // result and the note of it.
        Server().Combine_Item(rings.at(1), rings.at(2), rings.at(3), [this](const auto&) { ++told_.combinations; });
        Await([&] { return told_.combinations > before; });
    }

    void Run() {
        told_.activity = kStageStart;
        bool answered = false;
        Server().StartGame([&answered] { answered = true; });
        // Also clears the flag, which the reports below use again.
        Await([&answered] { return std::exchange(answered, false); });
        for (int i = 0; i < 10; ++i) {
            // Level and health get the stage's number too. A save of stage 8 that holds the level
            // or health of stage 7 would thus show as a mixture of two saves.
            const int stage = User().InGameLv = User().InGameHP = told_.stage + 1;
            KXUtil::Save_InGameData(stage);
            driver_.Frame();
            // Noted a frame after saving, so a kill in between leaves the save one stage ahead of
            // the note.
            told_.stage = stage;
        }
        told_.activity = kReport;
        User().m_ChapterGetItemInfo = {.GoldPerMob = kGoldOfARun};
        // The same run is reported twice, but its gold may be paid once: CheckAccount accepts a
        // gain of 0 or 7, not 14.
        for (int i = 0; i < 2; ++i) Server().EndGame({}, false, [&answered](int) { answered = true; });
        Await([&answered] { return answered; });
        told_.gold = User().Get_Money(eCurrencyType::GO);
    }

    static LocalServices& Local() { return LocalServices::Current(); }
    static ServerInfo& Server() { return *ServerInfo::Instance(); }
    static UserInfoManager& User() { return *UserInfoManager::Instance(); }

    Driver driver_;
    Acknowledged& told_;
};

/// Lets the bot fight through the real game, for ever. What a frame has finished with counts as acknowledged.
[[noreturn]] void FightOn(const DriverOptions& options, int stage, Acknowledged& told) {
    Driver driver(options);
    driver.SignIn();
    StartRun(driver, {.stage = stage});
    // The notes are taken before each step of the bot, so they describe the last frame that was
    // finished.
    for (Bot bot(driver); driver.Errors().empty(); bot.Step()) {
        told.stage = UserInfoManager::Instance()->CurStage;
        told.hp = UserInfoManager::Instance()->InGameHP;
        // Written after stage and health, so these are filled in by the time the parent sees the
        // fight.
        std::atomic_ref(told.activity) = kFight;
        // Once she is down, the child waits for the kill, so the bot cannot act on the revive
        // offer.
        if (told.hp == 0) pause();
    }
    _exit(1);
}

/// Brings the heroine through a room and down in the next, lets `report` befall the report of her defeat, and waits
/// for the kill at the revive offer, or when she has declined it, at the result.
[[noreturn]] void FallWithLoot(const DriverOptions& options, std::optional<Fault::Kind> report, Acknowledged& told) {
    Driver driver(options);
    const auto await = [&driver](const std::function<bool()>& done) {
        if (!driver.WaitUntil(done) || !driver.Errors().empty()) _exit(1);
    };
    LocalServices& local = LocalServices::Current();
    // The one ticket is what a later revive is paid with.
    local.backEnd.EditAccount([](Account& account) { account.reviveTickets = 1; });
    driver.SignIn();
    StartRun(driver, {.stage = 1});
    SlayMonsters(driver);
    driver.Wait(3);
    EnterPortal(driver);
    // The gold of the account is read before the report, and the loot is what that report should
    // add. The test expects their sum in the end.
    told.gold = local.backEnd.ReadAccount().gold;
    told.loot = UserInfoManager::Instance()->Get_GetItemInfo_Gold();
    // Arranged before she falls, so that it is in place when the report goes out.
    if (report) local.courier.Arrange("EndGame", {.kind = *report});
    FellHeroine(driver);
    await([&driver] { return driver.Shows(Localize("ReviveTitle")); });
    // Declining sends the report. Without a fault the child stays at the offer, and nothing has
    // been reported yet.
    if (report) {
        driver.Tap("ReincarnationPopup/Body/Close");
        await([] { return static_cast<bool>(Scenes::FindFirst<InGameEndResult>()); });
    }
    // Comes last, when the notes are complete and the game stands where it is to be killed.
    std::atomic_ref(told.activity) = kFallen;
    pause();
    _exit(1);
}

class KillTest : public ProfileTest {
protected:
    ~KillTest() override { munmap(&told, sizeof told); }

    void PlayUntilKilled(Activity during, const std::function<void()>& play) {
        // Reset before the fork, or the value from the last round could end the wait at once.
        told.activity = kSigningIn;
        const pid_t child = fork();
        // `play` must not return, or the child would go on running the tests. The functions passed
        // here end in _exit or by the kill.
        if (child == 0) play();
        int status = 0;
        while (std::atomic_ref(told.activity) != during && !waitpid(child, &status, WNOHANG)) std::this_thread::yield();
        // In microseconds: up to 150 ms into a fight, 20 ms into a start, and 2 ms into the other
        // activities, so that the kill tends to fall within them.
        const int longest = during == kFight ? 150'000 : during == kSigningIn ? 20'000 : 2'000;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % longest));
        // Still 0 when the child has not been collected. Otherwise it has ended already, and its
        // process number must not be signalled any more.
        if (status == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        // Counted under what the child was doing when it died, which may be later than what was
        // waited for.
        ++kills[told.activity];
    }

    void CheckAccount(const Account& account) {
        LocalServices& local = LocalServices::Current();
        const int paid = Parse<int>(local.database.Run("SELECT count(*) FROM purchases").at(0).at(0));
        EXPECT_TRUE(local.purchases.Unconfirmed().empty());
        // Holds exactly: each recorded purchase has brought its gems once, whenever the kill came.
        EXPECT_EQ(account.gems, local.catalogue.newAccount.gems + paid * local.catalogue.Article(kGemPack)->Quantity);
        EXPECT_GE(account.gems, told.gems);

        // The one request that was under way may have been carried out, or not.
        EXPECT_THAT(account.gold - told.gold, testing::AnyOf(0, kGoldOfARun));
        const int results = std::ranges::count(account.items, eGrade::a02_Rare, &OwnedItem::grade);
        // Each result cleared away became a ticket, so the added tickets plus the results still in
        // the bag give all combinations so far. Two added tickets and one Rare ring, for example,
        // make three.
        const int combinations = account.reviveTickets - local.catalogue.newAccount.reviveTickets + results;
        EXPECT_THAT(combinations - told.combinations, testing::AnyOf(0, 1));
        // A new account gives 1 + 0 = 1, one with three rings added 4 + 0 = 4, and after combining
        // 2 + 2 = 4. A result beside rings that were not used up would give 5 + 2 = 7.
        EXPECT_THAT(std::ssize(account.items) + 2 * results, testing::AnyOf(1, 4)) << "half a combination";
        // What was found is the starting point of the next round, including a request that was
        // carried out without being noted.
        told.gold = account.gold;
        told.combinations = combinations;
    }

    void CheckRunSave() {
        // No run counts as stage 0, which is also the first value of the note.
        const int stage = std::max(KXUtil::Get_InGameData_Stage(), 0);
        EXPECT_THAT(stage - told.stage, testing::AnyOf(0, 1));
        told.stage = stage;
        if (stage == 0) return;
        for (const char* name : {"InGame_PCLv", "InGame_PCHP"}) {
            EXPECT_EQ(Settings::GetString(AesOperation::EncryptString(name)),
                      AesOperation::EncryptString(std::to_string(stage)));
        }
    }

    // Shared memory is needed because after a fork, ordinary memory is copied on writing, and the
    // parent would not see the child's notes. The mapping belongs to the parent as well, so it
    // lasts when the child is killed.
    Acknowledged& told =
        *new (mmap(nullptr, sizeof told, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Acknowledged;
    std::mt19937 random{1};
    std::array<int, kActivities> kills{};
};

TEST_F(KillTest, NothingAcknowledgedIsLostAndNothingIsGrantedTwice) {
    // The first kill may come before any report, so the gold starts at that of a new account.
    told.gold = Catalogue::Load().newAccount.gold;
    // Ends at the first failure, since the rounds build on one profile and later ones would only
    // repeat it.
    for (int round = 0; round < Rounds(10) && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // The remainder runs from 0 to 4, from kSigningIn to kReport.
        PlayUntilKilled(static_cast<Activity>(round % kFight), [this] { Player(options, told).Play(); });
        // Opened after the child is dead and closed at the end of the round, so one process at a
        // time uses the profile and none is forked with a running game.
        Driver driver(options);
        SignIn(driver);
        CheckAccount(LocalServices::Current().backEnd.ReadAccount());
        CheckRunSave();
        EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    }
    fmt::print("killed in sign-ins, purchases, combinations, stage starts and reports: {}\n",
               fmt::join(std::span(kills).first(kFight), ", "));
}

TEST_F(KillTest, AFightGoesOnWhereItWasSaved) {
    const DriverOptions wholeGame{.profile = options.profile, .account = AccountKind::Lobby};
    for (int round = 0; round < Rounds(3) && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const int stage = 1 + random() % 8;
        PlayUntilKilled(kFight, [&] { FightOn(wholeGame, stage, told); });

        Driver driver(wholeGame);
        driver.SignIn();
        ASSERT_TRUE(driver.Shows(Localize("AskContinueInGame")));
        driver.Tap("PopupManager/Body/OK");
        ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(RoomHeroine()); }));
        // The next stage may have been saved in the frame that the kill cut short.
        EXPECT_THAT(UserInfoManager::Instance()->CurStage - told.stage, testing::AnyOf(0, 1));
        if (RoomHeroine()->IsDown()) {
            // She fell, maybe in the frame that was under way, and the run goes on at the revive offer.
            EXPECT_LT(told.hp, UserInfoManager::Instance()->Get_UserTotalHP() / 2);
            EXPECT_TRUE(driver.WaitUntil([&driver] { return driver.Shows(Localize("ReviveTitle")); }, 2));
        } else {
            EXPECT_GT(RoomHeroine()->Get_HP(), 0);
            EXPECT_NEAR(RoomHeroine()->Get_HP(), told.hp, RoomHeroine()->Get_MaxHP() / 2);
        }
        // The run was paid for when it started; continuing it must not cost energy again.
        EXPECT_EQ(LocalServices::Current().backEnd.ReadAccount().energy, MyValue::MaxEnergy - Offers::kRunEnergy);
        Bot(driver).Play(2);
        EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    }
}

TEST_F(KillTest, ARunThatEndsInAFallIsPaidOnceWhereverTheGameDies) {
    enum Then { kDeclines, kRevives, kFindsItPaid };
    const struct {
        const char* killed;
        std::optional<Fault::Kind> report;
        // What the player does after the restart, or finds to have happened already.
        Then then;
    } cases[] = {{"at the offer", std::nullopt, kDeclines},
                 {"at the offer", std::nullopt, kRevives},
                 {"with the report lost on its way", Fault::Kind::LoseRequest, kDeclines},
                 {"with the answer to the report lost", Fault::Kind::LoseReply, kFindsItPaid}};
    const DriverOptions wholeGame{.profile = options.profile, .account = AccountKind::Lobby};
    const auto gold = [] { return LocalServices::Current().backEnd.ReadAccount().gold; };
    const auto shows = [](Driver& driver, const char* key) {
        return driver.WaitUntil([&] { return driver.Shows(Localize(key)); }, 5);
    };
    for (const auto& [killed, report, then] : cases) {
        SCOPED_TRACE(
            fmt::format("killed {}, then {}", killed, std::array{"declines", "revives", "finds it paid"}[then]));
        PlayUntilKilled(kFallen, [&] { FallWithLoot(wholeGame, report, told); });
        // Without loot, being paid once, twice or not at all would look the same.
        ASSERT_GT(told.loot, 0);

        std::optional<Driver> driver(wholeGame);
        driver->SignIn();
        ASSERT_TRUE(driver->Shows(Localize("AskContinueInGame")));
        driver->Tap("PopupManager/Body/OK");
        if (then == kFindsItPaid) {
            EXPECT_TRUE(shows(*driver, "NonExistIngameData"));
        } else {
            ASSERT_TRUE(shows(*driver, "ReviveTitle"));
            EXPECT_EQ(RoomHeroine()->Get_HP(), 0);
            // At the offer the run is not over, so nothing may have been paid.
            EXPECT_EQ(gold(), told.gold);
        }
        if (then == kRevives) {
            driver->Tap("ReincarnationPopup/Body/Ways/Ticket/UseTicket");
            ASSERT_TRUE(driver->WaitUntil([] { return !RoomHeroine()->IsDown(); }));
            EXPECT_EQ(RoomHeroine()->Get_HP(), RoomHeroine()->Get_MaxHP());
            EXPECT_EQ(LocalServices::Current().backEnd.ReadAccount().reviveTickets, 0);
            // Closed again on her feet, the game brings her back on them, and she has had her one revive.
            driver.emplace(wholeGame);
            driver->SignIn();
            ASSERT_TRUE(driver->Shows(Localize("AskContinueInGame")));
            driver->Tap("PopupManager/Body/OK");
            ASSERT_TRUE(driver->WaitUntil([] { return RoomHeroine() && RoomHeroine()->Get_HP() > 0; }));
            // Her revive is used up, so this fall has to lead to the result without another offer.
            FellHeroine(*driver);
        } else if (then == kDeclines) {
            driver->Tap("ReincarnationPopup/Body/Close");
        }
        if (then != kFindsItPaid) {
            EXPECT_TRUE(shows(*driver, "ResultLeave"));
        }
        EXPECT_FALSE(driver->Shows(Localize("ReviveTitle")));
        // Exact in all four cases, whether the payment came before the kill or after it.
        EXPECT_EQ(gold(), told.gold + told.loot);
        EXPECT_THAT(driver->Errors(), testing::IsEmpty());

        // emplace closes the old game before it starts the new one. This last start shows that the
        // run is gone and its loot is not paid again.
        driver.emplace(wholeGame);
        driver->SignIn();
        EXPECT_FALSE(driver->Shows(Localize("AskContinueInGame")));
        EXPECT_EQ(gold(), told.gold + told.loot);
    }
}

}  // namespace
}  // namespace ql
