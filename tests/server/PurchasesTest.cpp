/*
 * Checks that goods paid for reach the account once and only once, through faults, restarts and
 * late store openings. A purchase stays on the unconfirmed list until it has been delivered, and a
 * new start picks up what is left there. Buy goes through the client and leaves a callback for the
 * delivery, while paying directly through the purchases or the store leaves none. Results are
 * compared on the client and on the server's account.
 */
#include "data/tables/Table_Equip.h"
#include "support/ClientTest.h"

namespace ql {
namespace {

constexpr int kGemPack = 402;

class PurchasesTest : public ClientTest {
protected:
    // The lookup is dereferenced unchecked, so the id must be in the catalogue.
    static const ShopData& Row(int shopId) { return *Local().catalogue.Article(shopId); }
    static int Gems() { return User().Get_Money(eCurrencyType::GE); }

    void Buy(int shopId, Action afterBuy) {
        Server().Buy_InAppProduct(Server().Get_Product_byID(Row(shopId)).value(), [afterBuy](bool) { afterBuy(); });
        driver.Wait(kSettle);
    }
    void BuyGems() {
        Buy(kGemPack, [] { Server().Update_InAppItem(0, {}, 1); });
    }

    /// As far as the lobby, which delivers what the store has kept.
    void StartAgain() {
        // The order matters: the restart drops the client's state, and the check for kept
        // purchases needs a signed-in account.
        driver.Restart();
        SignIn();
        Server().Check_Retrieved();
        driver.Wait(kSettle);
    }
};

TEST_F(PurchasesTest, PaidGoodsArriveExactlyOnceWhateverIsLost) {
    using enum Fault::Kind;
    SignIn();
    for (const Fault::Kind fault : {Delay, Refuse, LoseRequest, LoseReply}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Taken afresh in each round, because the gems of the earlier rounds stay on the account.
        const int expected = Gems() + Row(kGemPack).Quantity;
        Arrange("Update_InAppItem", {.kind = fault, .seconds = 0.1});
        BuyGems();
        EXPECT_TRUE(Tells("StoreNothingCharged"));
        Press("Accept");
        // A delayed request still gets through in the same session. After the other three faults
        // the purchase must still be waiting for the next start.
        EXPECT_EQ(Local().purchases.Unconfirmed().empty(), fault == Delay);
        // Done after the delay as well, where the restart must not deliver the gems a second time.
        StartAgain();
        EXPECT_EQ(Gems(), expected);
        EXPECT_EQ(Held().gems, expected);
        EXPECT_TRUE(Local().purchases.Unconfirmed().empty());
    }
}

TEST_F(PurchasesTest, AFailedOrCancelledPurchaseForgetsItsCard) {
    SignIn();
    const int before = Gems();
    const Action wrongCard = [] { ADD_FAILURE() << "an old card delivered another product"; };
    // Pays through the store alone and so sets no callback. If the one from the earlier purchase
    // were still held, it would run now and fail the test.
    const auto payWithoutACard = [this] {
        Local().store.Buy(Row(kGemPack).GoogleID);
        driver.Wait(kSettle);
        Press("Accept");
    };
    Buy(1, wrongCard);
    // Backing out cancels the purchase, and no message may follow.
    driver.Back();
    driver.Wait(kSettle);
    EXPECT_TRUE(driver.Texts().empty());
    payWithoutACard();

    Arrange("Pay", {.kind = Fault::Kind::Refuse});
    Buy(1, wrongCard);
    Press("Accept");
    EXPECT_TRUE(driver.Shows("인앱 구매 실패\n\nDeclined"));
    payWithoutACard();
    // The two payments without a card are both delivered; the cancelled and the declined one add
    // nothing.
    EXPECT_EQ(Gems(), before + 2 * Row(kGemPack).Quantity);
}

TEST_F(PurchasesTest, PurchasesFromBeforeTheSignInAreDeliveredByKindOneAStart) {
    // Paid for in one order and delivered in another: the heroine comes first, then the ad
    // remover, the day pack and last the package, each needing a start of its own.
    for (const int shopId : {5, 101, 301, 202}) Local().purchases.Pay(Row(shopId).GoogleID);
    StartAgain();
    EXPECT_TRUE(User().dic_PCBuy.at(9));
    EXPECT_TRUE(driver.Shows(Localize("BuyPC", Localize(Local().catalogue.Heroine(9)->Name))));
    StartAgain();
    EXPECT_EQ(User().ADRemoverType, 1);
    EXPECT_TRUE(Tells("ADRemoverRetrive301"));
    StartAgain();
    EXPECT_EQ(User().m_DayPakage1Time, Held().dayPackAt[0]);
    EXPECT_EQ(User().dic_KeyInfo.at("Key1"), Held().keys[kHeroBox]);
    EXPECT_EQ(User().Get_Money(eCurrencyType::GO), Held().gold);
    StartAgain();
    EXPECT_EQ(User().Pakage, 5);
    EXPECT_EQ(User().dic_ScrollInfo.at("Scroll_4"), 30 + 160);
    EXPECT_EQ(Table_Equip::Instance()->list_MyData.back()->Grade, eGrade::a04_Epic);
    EXPECT_TRUE(Local().purchases.Unconfirmed().empty());
}

TEST_F(PurchasesTest, TwoOfAKindThatALateStoreReportsTogetherAreBothDelivered) {
    for (const int shopId : {401, kGemPack}) Local().purchases.Pay(Row(shopId).GoogleID);
    // Worked out before the sign-in from the server's account, as the client has no balance yet.
    const int expected = Held().gems + Row(401).Quantity + Row(kGemPack).Quantity;
    // Holds the store back for as long as the sign-in takes, so both purchases are reported
    // together and late.
    Arrange("OpenStore", {.kind = Fault::Kind::Delay, .seconds = kSignInSeconds});
    SignIn();
    driver.Wait(kSettle);
    EXPECT_EQ(Gems(), expected);
    EXPECT_TRUE(Local().purchases.Unconfirmed().empty());
}

TEST_F(PurchasesTest, AStoreThatIsNotOpenIsAskedAgain) {
    Arrange("OpenStore", {.kind = Fault::Kind::LoseRequest});
    SignIn();
    ASSERT_FALSE(Server().IsStoreController());
    // Three refusals in a row must be survived, so the store opens only at a fourth attempt, set
    // off by the purchase below.
    Arrange("OpenStore", {.kind = Fault::Kind::Refuse, .times = 3});
    Server().Buy_InAppProduct({Row(kGemPack).GoogleID}, {});
    driver.Wait(kSettle);
    EXPECT_TRUE(Server().IsStoreController());
    // The message that follows a payment must not appear: opening the store does not carry on with
    // the purchase.
    EXPECT_FALSE(Tells("StoreNothingCharged"));
}

}  // namespace
}  // namespace ql
