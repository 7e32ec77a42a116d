/*
 * Sends taps, drags, wheel turns and typing to small screens and checks which widget answers and
 * what it reports. `Touch` notes the name of the button last clicked, while `Ear` writes down the
 * raw touch callbacks in order. Where a test posts events itself, it runs a frame before it looks
 * at the outcome.
 */
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/DropDown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/widgets/Root.h"
#include "widgets/WidgetTest.h"

namespace ql {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the callbacks as text, so that a test can compare a whole gesture with one list, order
// included. Tests empty `heard` between gestures with std::exchange.
class Ear : public Component, public TouchListener {
public:
    void OnPress(bool pressed) override { heard.push_back(pressed ? "press" : "release"); }
    void OnDrag(Vec2 delta) override { heard.push_back(fmt::format("drag {} {}", delta.x, delta.y)); }
    void OnClick() override { heard.push_back("click"); }
    void OnWheel(float) override { heard.push_back("wheel"); }

    std::vector<std::string> heard;
};

class Touch : public WidgetTest {
protected:
    void Listen(Ref<Object> root) {
        for (const Ref<Button> button : root->GetAllInChildren<Button>()) {
            // The name is copied into the handler, so a click writes it without reaching back to
            // the button.
            button->onClick = {[this, name = button->Owner().name] { clicked_ = name; }};
        }
    }
    /// The name of the button that a tap there clicks.
    std::string Tap(float x, float y) {
        driver.TapAt(At(x, y));
        // Clearing the name here makes a tap that clicks nothing give "" and not the answer of the
        // tap before.
        return std::exchange(clicked_, "");
    }

private:
    std::string clicked_;
};

TEST_F(Touch, GoesToTheTopmostTouchableWidget) {
    // Later siblings lie in front of earlier ones at the same depth, so Front covers Back. Lifted
    // comes first in the list and still wins through its depth of 1.
    Listen(Show(R"(
        Lifted: {size: 50, at: [200, 0], depth: 1, Button: {}},
        Back: {size: 700, Button: {}},
        Front: {size: 100, Button: {}, children: {Picture: {sprite: coin}}},
        Blocker: {size: 50, at: [-200, 0], touch: true},
        Unusable: {size: 50, at: [-100, 0], Button: {usable: false}},
        Hidden: {size: 700, Button: {}, active: false},
        Small: {at: [0, 200], Widget: {size: 10, touchSize: 80}, Button: {}},
        Window: {at: [0, -200], Panel: {size: 100, clips: true}, children: {Clipped: {size: 200, Button: {}}}})"));
    EXPECT_EQ(Tap(0, 0), "Front");
    EXPECT_EQ(Tap(60, 0), "Back");
    EXPECT_EQ(Tap(200, 0), "Lifted");
    // Blocker has no button but takes touches, and Unusable has a button that is off. Both swallow
    // the tap, which must not fall through to Back.
    EXPECT_EQ(Tap(-200, 0), "");
    EXPECT_EQ(Tap(-100, 0), "");
    // The widget is 10 wide but its touch size is 80, so 35 from its centre is still within the 40
    // on that side.
    EXPECT_EQ(Tap(35, 200), "Small");
    // Window reaches 50 to each side and clips its child, which reaches 100. So 40 hits Clipped,
    // while 80 is cut off and goes to Back.
    EXPECT_EQ(Tap(40, -200), "Clipped");
    EXPECT_EQ(Tap(80, -200), "Back");
}

TEST_F(Touch, RootsGoByDepthThenByWhenShownWhereverTheyStand) {
    const Ref<Object> first = Show("First: {size: 100, Button: {}}", 5);
    const Ref<Object> second = Show("Second: {size: 100, Button: {}}", 5);
    // The depth of 99 counts only among the widgets within its own root. The root's depth of 1
    // still puts it behind the other two.
    const Ref<Object> low = Show("Low: {size: 300, depth: 99, Button: {}}", 1);
    for (const Ref<Object> root : {first, second, low}) Listen(root);
    second->SetLocalPosition({0, 200, 0});
    EXPECT_EQ(Tap(0, 0), "Second");
    // Hiding and showing again makes First the latest shown, which decides between two roots of
    // equal depth.
    first->SetActive(false);
    first->SetActive(true);
    EXPECT_EQ(Tap(0, 0), "First");
    EXPECT_EQ(Tap(100, 0), "Low");

    // A widget built outside a root is taken into one by the next frame. Its 320 units up become
    // 0.5, as 1280 units span two world units.
    const Ref<Object> stray = Build("{sprite: coin, at: [0, 320]}");
    driver.Frame();
    EXPECT_EQ(stray->Parent(), low);
    EXPECT_THAT(stray->Position(), IsNear({0, 0.5f, 0})) << "the screen is two world units high";
}

TEST_F(Touch, ThePressedWidgetKeepsTheFingerButIsClickedOnlyUnderIt) {
    const Ref<Ear> ear = Show("Pad: {size: 100}")->Find("Pad")->Add<Ear>();
    // The finger lifts 200 to the right, far outside the pad's half width of 50, so the pad hears
    // the release but no click.
    driver.Drag(At(0, 0), At(200, 30), 0);
    EXPECT_THAT(std::exchange(ear->heard, {}), ElementsAre("press", "drag 200 30", "release"));

    driver.TapAt(At(0, 0));
    Input::Post(TouchEvent{TouchEvent::Kind::Wheel, {360, 640}, 1});
    driver.Frame();
    EXPECT_THAT(std::exchange(ear->heard, {}), ElementsAre("press", "release", "click", "wheel"));

    driver.Press(At(0, 0));
    // Going to the background ends the press as a release, without a click.
    driver.SetBackground(true);
    driver.Frame();
    EXPECT_THAT(std::exchange(ear->heard, {}), ElementsAre("press", "release"));

    driver.Press(At(0, 0));
    // This frame delivers the press before the pad is switched off. After that the pad hears
    // neither release nor click.
    driver.Frame();
    ear->Owner().SetActive(false);
    driver.Release();
    driver.Frame();
    EXPECT_THAT(ear->heard, ElementsAre("press"));
}

TEST_F(Touch, AClickListSurvivesAHandlerThatThrowsOrDestroysTheButton) {
    const Ref<Button> button = Show("Go: {use: UI/Kit/GoldButton}")->GetInChildren<Button>();
    bool reached = false;
    // The second handler destroys the very button whose list is running, yet the third must still
    // be reached. The exception of the first ends up as one reported error.
    button->onClick = {[] { throw std::runtime_error("broken"); }, [button] { button->Owner().DestroyNow(); },
                       [&reached] { reached = true; }};
    driver.Tap("Go");
    EXPECT_TRUE(reached);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Touch, AButtonGreysAndRecoversAndSquashesWithoutMoving) {
    const Ref<Button> button = Show("Go: {use: UI/Kit/GoldButton, scale: 0.5}")->GetInChildren<Button>();
    button->SetUsable(false);
    // Greying twice must not make the grey picture the one to return to, or the button would never
    // turn gold again.
    button->SetUsable(false);
    EXPECT_EQ(button->Face()->Name(), "button_grey");
    button->SetUsable(true);
    EXPECT_EQ(button->Face()->Name(), "button_gold");

    driver.Press(At(0, 0));
    driver.Wait(0.5);
    EXPECT_NEAR(button->Face()->squash, button->pressedScale, 0.01);
    // The press shows in the face's `squash` and leaves the object's own scale alone, so the 0.5
    // from the description survives.
    EXPECT_EQ(button->Owner().LocalScale(), Vec3(0.5f));
    driver.Release();
    driver.Wait(1);
    EXPECT_EQ(button->Face()->squash, 1);
}

TEST_F(Touch, ADialogBlocksWhatIsBehindIt) {
    Show("Behind: {use: UI/Kit/BlueButton, at: [0, -500]}");
    // Checked first, so that the later failure to tap can only come from the dialog.
    EXPECT_TRUE(driver.CanTap("Behind"));
    Templates::Clone("UI/Kit/Dialog");
    driver.Wait(0.5);
    EXPECT_FALSE(driver.CanTap("Behind"));
    EXPECT_TRUE(driver.CanTap("Body/Close"));
}

TEST_F(Touch, AnInputFieldTakesTypingOnlyWhileFocused) {
    const auto field = Show("Code: {use: UI/Kit/Input, InputField: {limit: 4}}")->GetInChildren<InputField>();
    driver.Type("no");
    driver.TapAt(At(0, 0));
    EXPECT_TRUE(Device::Current().wantsText);
    // The newline is dropped and Backspace removes one whole character, so "a한글" becomes "a한". The
    // composed に is displayed but is not yet part of the text.
    driver.Type("a\n한글");
    Input::Post(TextEvent{TextEvent::Kind::Backspace, ""});
    Input::Post(TextEvent{TextEvent::Kind::Compose, "に"});
    driver.Frame();
    EXPECT_EQ(field->Text(), "a한");
    EXPECT_TRUE(driver.Shows("a한に"));
    // Two of the four places are taken, so 日本 goes in and 語 is cut off. The tap elsewhere then
    // takes the focus away, and further typing is ignored.
    driver.Type("日本語");
    driver.TapAt(At(0, 400));
    driver.Type("no");
    EXPECT_EQ(field->Text(), "a한日本");
    EXPECT_FALSE(Device::Current().wantsText);
}

TEST_F(Touch, ADropDownReportsAChoiceAndOpensUpwardsAtTheBottom) {
    // At -560 the list stands 80 units above the screen's lower edge at -640, which is why it has
    // to open upwards.
    const auto list =
        Show("List: {use: UI/Kit/DropDown, at: [0, -560], DropDown: {items: [One, Two, Three], value: One}}")
            ->GetInChildren<DropDown>();
    std::vector<std::string> changes;
    list->onChange = {[&changes] { changes.push_back(DropDown::Changing()->Value()); }};
    driver.Tap("List");
    // A tap outside closes the list without a choice, so no change may be reported.
    driver.TapAt(At(0, 500));
    EXPECT_FALSE(driver.CanTap("Three"));
    EXPECT_THAT(changes, IsEmpty());

    driver.Tap("List");
    driver.Tap("Three");
    EXPECT_THAT(changes, ElementsAre("Three"));
    EXPECT_THAT(driver.Texts(), ElementsAre("Three"));
}

}  // namespace
}  // namespace ql
