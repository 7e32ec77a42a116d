/*
 * Lets the driver's clock run for chosen times and checks where tweens and sprite animations
 * stand. Each test builds its objects, waits, and then compares a value or a picture name, so the
 * waits within a test add up.
 */
#include "platform/core/Time.h"
#include "platform/ui/motion/SpriteAnimation.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/widgets/Sprite.h"
#include "widgets/WidgetTest.h"

namespace ql {
namespace {

using Tweens = WidgetTest;

TEST_F(Tweens, FollowTheirStyleDelayAndEase) {
    // Unless a field says otherwise, x runs from 0 to 100 in one second. The object stands at -7
    // beforehand, so -7 shows that the tween has not touched it yet. At 1.25 s a loop is a quarter
    // into its second round, at 25, while a ping-pong is on its way back, at 75.
    const struct {
        const char* fields;
        double seconds;
        float x;
    } cases[] = {
        {"", 0.25, 25},
        {"", 1.5, 100},
        {"style: Loop", 1.25, 25},
        {"style: PingPong", 1.25, 75},
        {"delay: 0.5", 0.25, -7},
        {"delay: 0.5", 1, 50},
        {"ease: In", 0.5, 25},
        {"duration: 0", 0.02, 100},
        {"enabled: false", 1, -7},
    };
    for (const auto& [fields, seconds, x] : cases) {
        const Ref<Object> object = Build(fmt::format("{{at: [-7, 0], PositionTween: {{to: [100, 0], {}}}}}", fields));
        driver.Wait(seconds);
        EXPECT_NEAR(object->LocalPosition().x, x, 0.1) << fields;
    }
}

TEST_F(Tweens, FinishOnceThenLeaveTheValueAloneUntilPlayedAgain) {
    const Ref<Object> object = Object::Create("Door");
    const auto tween = AddTween<ScaleTween>(*object, {.from = Vec3(1), .to = Vec3(3), .duration = 0.5f});
    int finishes = 0;
    tween->onFinished = {[&finishes] { ++finishes; }};
    driver.Wait(1);
    EXPECT_FALSE(tween->IsPlaying());
    // A finished tween must stop writing, or it would pull this 9 back to 3.
    object->SetLocalScale(Vec3(9));
    driver.Wait(1);
    EXPECT_EQ(object->LocalScale(), Vec3(9));
    EXPECT_EQ(finishes, 1);

    tween->PlayBackward();
    // Half of the 0.5 s leads from 3 halfway back to 1, which is 2. Restart then sets the starting
    // value at once, without a frame.
    driver.Wait(0.25);
    EXPECT_THAT(object->LocalScale(), IsNear(Vec3(2)));
    tween->Restart();
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(Tweens, ADialogOpensAgainAfterClosingEvenInAPause) {
    // Game time stands still, so only tweens that do not ask for `gameTime` move on.
    Time::SetScale(0);
    const Ref<Object> dialog = Templates::Clone("UI/Kit/Dialog");
    const Ref<Object> frozen = Build("{PositionTween: {to: [100, 0], gameTime: true}}");
    driver.Wait(0.5);
    for (const Ref<Tween> tween : dialog->Find("Closing")->GetAll<Tween>()) tween->Restart();
    driver.Wait(0.3);
    EXPECT_EQ(dialog->Get<Widget>()->Alpha(), 0);

    dialog->SetActive(false);
    dialog->SetActive(true);
    // Checked before another frame runs: activating alone must put the body back to its small
    // opening scale.
    EXPECT_LT(dialog->Find("Body")->LocalScale().x, 0.9);
    driver.Wait(0.5);
    EXPECT_EQ(dialog->Get<Widget>()->Alpha(), 1);
    EXPECT_EQ(dialog->Find("Body")->LocalScale(), Vec3(1));
    EXPECT_EQ(frozen->LocalPosition().x, 0);
}

TEST_F(Tweens, ASpriteAnimationLoopsOrHoldsItsLastFrame) {
    const Ref<Object> root = Show(R"(
        Loop: {sprite: coins_1, SpriteAnimation: {prefix: coins_, framesPerSecond: 10}},
        Once: {sprite: coins_1, SpriteAnimation: {prefix: coins_, framesPerSecond: 10, loops: false}})");
    // At ten pictures a second, 0.65 s is six steps on. Over five pictures the loop has wrapped to
    // the second, while the other holds the fifth.
    driver.Wait(0.65);
    EXPECT_EQ(root->Find("Loop")->Get<Sprite>()->Name(), "coins_2");
    EXPECT_EQ(root->Find("Once")->Get<Sprite>()->Name(), "coins_5");
}

}  // namespace
}  // namespace ql
