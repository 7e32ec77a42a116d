/*
 * Pins down the edge cases of the small helpers that the rest of the game leans on: clones, random
 * draws, texts, numbers, labels and followers. The tests are independent of each other, and each
 * builds its own objects from short descriptions. Many expected values settle a convention, such
 * as which way a half rounds, so a change to one of them changes behaviour for the callers.
 */
#include <nlohmann/json.hpp>

#include "framework/KXUtil.h"
#include "framework/behaviours/FollowObject.h"
#include "framework/extras/KXMathExtras.h"
#include "framework/extras/KXUtilCollections.h"
#include "framework/extras/KXUtilRandom.h"
#include "framework/extras/KXUtilSystem.h"
#include "framework/extras/KXUtilWidgets.h"
#include "framework/extras/ValueHolders.h"
#include "platform/device/Device.h"
#include "platform/ui/widgets/Label.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using namespace KXUtil;
using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, ACloneKeepsItsWorldRotationAndTakesALocalPlace) {
    const Ref<Object> original = Build("{at: [5, 5, 5], turn: 30, scale: 3}");
    // The parent's turn of 90 degrees swings the forward offset onto the x axis, and its height
    // adds 1, hence (1, 1, 0). The original's scale of 3 is not taken over.
    const Ref<Object> clone = Get_Clone(*original, Build("{at: [0, 1, 0], turn: 90}"), kForward);
    EXPECT_THAT(clone->Forward(), IsNear(original->Forward()));
    EXPECT_THAT(clone->Position(), IsNear({1, 1, 0}));
    EXPECT_EQ(clone->LocalScale(), Vec3(1));
}

TEST_F(HelpersTest, DrawsCoverTheirBoundsAndNeverFallOnAWeightOfZero) {
    std::set<int> ranged, weighted;
    // With 200 draws, a value that has one chance in four is practically certain to turn up.
    for (int i = 0; i < 200; ++i) {
        ranged.insert(RandomRange(0, 2));
        weighted.insert(RandomOneW<int>({1, 2, 3, 4}, {0, 1, 3, 0}).value());
    }
    EXPECT_THAT(ranged, ElementsAre(0, 1, 2));
    EXPECT_THAT(weighted, ElementsAre(2, 3));
    // When all weights are zero there is nothing to draw, and the result is empty.
    EXPECT_FALSE(RandomOneW<int>({1}, {0}));
    EXPECT_THAT(RandomIndex(4), testing::UnorderedElementsAre(0, 1, 2, 3));
    // Only the second weight counts, but there is no second value, so the draw points past the
    // list. The error it logs has to be taken as well.
    EXPECT_ANY_THROW(RandomW<int>({7}, {0, 1}));
    EXPECT_THAT(TakeErrors(), ElementsAre("KXUtil RandomW Error : values : 7, , weights : 0, 1, , index : 1, "));
}

TEST_F(HelpersTest, Texts) {
    EXPECT_EQ(StringToEnum<eGrade>("a 02_Rare"), eGrade::a02_Rare);
    // Case matters, and a number isn't accepted for a name.
    for (const char* miss : {"A02_Rare", "2", ""}) EXPECT_EQ(StringToEnum<eGrade>(miss), eGrade::None);
    EXPECT_EQ(FormatStringToEnum<eEquipType>("b0{0}_Armor", 3), eEquipType::b03_Armor);
    // A negative amount is shown as 0.
    for (const auto& [number, text] : {std::pair(1234567, "1,234,567"), {123456, "123,456"}, {-5, "0"}}) {
        EXPECT_EQ(GetThousandCommaText(number), text);
    }
    // Only whole syllables stay, up to the last one, 힣; the single letter ㄱ goes.
    EXPECT_EQ(GetStringOnlyKorean("a가ㄱ1힣矢"), "가힣");
    EXPECT_EQ(GetStringOnlyEnglish("a가_Zé"), "aZ");
    EXPECT_TRUE(IsValidString("Mira미라7"));
    EXPECT_FALSE(IsValidString("Mira 7"));
    // The fixed 4 and the 8, 9, a or b mark a random UUID of version 4.
    EXPECT_THAT(GetGUID(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // An ordered object compares its keys in order, so b must still come before a after the round
    // trip.
    for (const nlohmann::ordered_json& value : {nlohmann::ordered_json(), {{"b", 1}, {"a", {1.5, "x"}}}}) {
        EXPECT_EQ(StringToObject(ObjectToString(value)), value);
    }
}

TEST_F(HelpersTest, Numbers) {
    // The points differ only in height, which the flag leaves out. What remains has no length and
    // must give zero rather than a division by it.
    EXPECT_EQ(KXMath::GetDirection({1, 0, 1}, {1, 5, 1}, true), Vec3(0));
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(KXMath::Round(2.5f, 0), 2);
    EXPECT_EQ(KXMath::Round(3.5f, 0), 4);
    EXPECT_EQ(KXMath::Floor(-1.21f, 1), -1.3f);
    // Two of three is 66.7 percent, rounded to 67. Below, 15 lies a quarter of the way from 10 to
    // 30.
    EXPECT_EQ(KXMath::Percent(3, 2, 2, true), 67);
    EXPECT_EQ(KXMath::Percent(10.f, 30.f, 15.f, 2, false), 0.25f);
    // In plain C++ this remainder is undefined, since the quotient doesn't fit an int.
    EXPECT_EQ(KXMath::Modulus(std::numeric_limits<int>::min(), -1), 0);
    const KXTime_HMS time(3725);
    EXPECT_EQ(std::tie(time.m_Hour, time.m_Min, time.m_Sec), std::tuple(1, 2, 5));
}

TEST_F(HelpersTest, TwoLabelsAreCentredAsOneRow) {
    const Ref<Object> root = Build("{Root: {}, children: {A: {text: Gold}, B: {text: '1,234,567'}}}");
    Label &first = *root->Find("A")->Get<Label>(), &second = *root->Find("B")->Get<Label>();
    SituateTwoLabel({100, 0, 0}, first, second, 16, Spot::Center);
    EXPECT_NEAR(GetLabelLeftPosition(second) - GetLabelRightPosition(first), 16, 0.01);
    // The outer edges lie equally far from x = 100, so they add up to 200 whatever the widths of
    // the texts.
    EXPECT_NEAR(GetLabelLeftPosition(first) + GetLabelRightPosition(second), 200, 0.01);
}

TEST_F(HelpersTest, WidgetsMoveClearOfANotch) {
    // The notch is set before the build, so the controller already finds it when it starts.
    Device::Current().screenSize = {1080, 2400};
    Device::Current().unsafeTop = 90;
    const Ref<Object> root = Build(R"({Root: {}, children: {Top: {at: [7, 0]}, Bottom: {}},
        UISafeAreaOffsetController: {m_listOffsetList_Top: Top, m_listOffsetList_Bottom: Bottom}})");
    EXPECT_THAT(root->Find("Top")->LocalPosition(), IsNear({7, -48, 0}));
    EXPECT_THAT(root->Find("Bottom")->LocalPosition(), IsNear({}));
}

TEST_F(HelpersTest, AFollowerHidesInTimeAndGoesWithItsTarget) {
    const Ref<Object> target = Build("at: [1, 0, 2]");
    const Ref<FollowObject> follower = Build("FollowObject: {v3_Add: [0, 1, 0]}")->Get<FollowObject>();
    follower->tf_Target = target;
    driver.Wait(1.1);
    // The target's place plus v3_Add gives (1, 1, 2).
    EXPECT_THAT(follower->Owner().Position(), IsNear({1, 1, 2}));
    EXPECT_FALSE(follower->Owner().IsActive());
    follower->Initiate_t();
    target->DestroyNow();
    driver.Frame();
    // A Ref turns false once its object is destroyed, here within a frame of losing the target.
    EXPECT_FALSE(follower);
}

}  // namespace
}  // namespace ql
