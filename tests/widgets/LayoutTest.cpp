/*
 * Checks where widgets end up: by anchors, in grids, and in scroll views that are dragged,
 * flicked, turned by the wheel or moved by code. The scrolling tests share a pager with a list
 * inside its first page, so a touch has to find the right one of the two. They wait for motion to
 * end and then read positions, with clicks and centred pages recorded on the side.
 */
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/CenterOnClick.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/ScrollView.h"
#include "widgets/WidgetTest.h"

namespace ql {
namespace {

using testing::ElementsAre;
using Layout = WidgetTest;

TEST_F(Layout, AnchorsFollowTheScreenAndKeepAShiftMadeByCode) {
    const Ref<Object> root = Show(R"(
        Top: {at: [10, -40], Anchor: {to: TopLeft, safe: true}},
        Sheet: {Widget: {pivot: Top}, stretch: [10, 100, 30, 0]})");
    const Ref<Object> top = root->Find("Top");
    // The screen is 720 by 1280 units with its origin in the middle, so the corner is (-360, 640),
    // and the offset (10, -40) gives (-350, 600).
    EXPECT_THAT(top->LocalPosition(), IsNear({-350, 600, 0}));
    top->SetLocalPosition(top->LocalPosition() - Vec3(0, 5, 0));
    // Cloned after the shift, so the copy has to carry it along.
    const Ref<Object> clone = Templates::Clone(*top, {.parent = root});

    Device::Current().screenSize = {1080, 2400};
    Device::Current().unsafeTop = 90;
    driver.Frame();
    // The width stays 720 units, so 2400 pixels make 1600 and the top edge is at 800. The unsafe
    // 90 pixels become 60, and 45 is the offset of 40 with the shift of 5.
    EXPECT_THAT(top->LocalPosition(), IsNear({-350, 800 - 60 - 45, 0}));
    EXPECT_THAT(clone->LocalPosition(), IsNear(top->LocalPosition()));
    // The insets are left 10, top 100, right 30 and bottom 0: 680 by 1500 remain, with the centre
    // 10 to the left.
    EXPECT_THAT(root->Find("Sheet")->LocalPosition(), IsNear({-10, 700, 0}));
    EXPECT_EQ(root->Find("Sheet")->Get<Widget>()->Size(), Vec2(680, 1500));
}

TEST_F(Layout, AGridSortsByNameAndSkipsWhatIsHiddenOrDoomed) {
    const Ref<Object> grid = Show(R"(Grid: {
        Grid: {cell: [100, 50], columns: 2, pivot: Top, sortsByName: true, centersRows: true},
        children: {d: {}, a: {}, b: {active: false}, e: {}, c: {}}})")
                                 ->Find("Grid");
    // Without the hidden b the order is a, c, d, e, so e is the second in the second row.
    EXPECT_THAT(grid->Find("e")->LocalPosition(), IsNear({50, -50, 0}));
    // The object is doomed but not yet gone when the grid is laid out, and must already lose its
    // place. The single e left in the last row is then centred.
    grid->Find("a")->Destroy();
    grid->Get<Grid>()->LayOut();
    EXPECT_THAT(grid->Find("c")->LocalPosition(), IsNear({-50, 0, 0}));
    EXPECT_THAT(grid->Find("d")->LocalPosition(), IsNear({50, 0, 0}));
    EXPECT_THAT(grid->Find("e")->LocalPosition(), IsNear({0, -50, 0}));
}

/// Three pages, 800 apart. The first holds a list 400 high, with twenty buttons 100 high.
class Scrolling : public WidgetTest {
protected:
    Scrolling() {
        const Ref<Object> root = Show(R"(Pager: {
            Panel: {size: [720, 1280], clips: true}, ScrollView: {axis: Horizontal},
            children: {Pages: {Grid: {cell: [800, 0]}, CenterOnChild: {}, children: {
                A: {Panel: {size: [720, 400], clips: true}, ScrollView: {padding: 0},
                    children: {Rows: {Grid: {cell: [0, 100], columns: 1}}}},
                B: {CenterOnClick: {}},
                C: {CenterOnClick: {}}}}}})");
        pages = root->Find("Pager/Pages");
        rows = pages->Find("A/Rows");
        list = pages->Find("A")->Get<ScrollView>();
        centering = pages->Get<CenterOnChild>();
        centering->onCenter = [this](Ref<Object> page) { reports.push_back(page->name); };
        list->ScrollToStart();
        // Twenty rows make 2000 in a window of 400, so the list can scroll by 1600.
        for (int i = 0; i < 20; ++i) {
            Build("{size: [600, 100], Button: {}}", {.parent = rows})->Get<Button>()->onClick = {[this] { ++clicks; }};
        }
        driver.Frame();
    }

    /// A drag that stops before the finger lifts.
    void Slide(Vec2 from, Vec2 to) {
        driver.Press(from);
        driver.MoveTo(to);
        // Holding still takes the speed out of the drag, so the release doesn't count as a flick.
        driver.Wait(0.5);
        driver.Release();
        driver.Wait(2);
    }
    float PagesX() const { return pages->LocalPosition().x; }
    // At the top, the first row's centre is 150 above the middle of the window: half of 400 less
    // half of 100.
    float Scrolled() const { return rows->LocalPosition().y - 150; }

    Ref<Object> pages;
    Ref<Object> rows;
    Ref<ScrollView> list;
    Ref<CenterOnChild> centering;
    std::vector<std::string> reports;
    int clicks = 0;
};

TEST_F(Scrolling, ADragMovesOnlyTheViewThatRunsItsWayAndIsNoClick) {
    EXPECT_EQ(Scrolled(), 0);
    Slide(At(0, -100), At(20, 50));
    EXPECT_NEAR(Scrolled(), 150, 0.01);
    EXPECT_EQ(PagesX(), 0);
    // 450 is more than half of the 800 between pages, so the next page wins. The list doesn't
    // follow the 30 upwards.
    Slide(At(200, 0), At(-250, 30));
    EXPECT_NEAR(Scrolled(), 150, 0.01);
    EXPECT_EQ(PagesX(), -800);
    EXPECT_THAT(reports, ElementsAre("B"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Scrolling, AWobblyTapStillClicks) {
    // The finger strays by about 7 units, too little to become a drag.
    Slide(At(0, 50), At(4, 56));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, AListCoastsAndComesToRestWithinItsEnds) {
    // Pulling down at the top must spring back to 0.
    Slide(At(0, 100), At(0, -190));
    EXPECT_EQ(Scrolled(), 0);
    driver.Drag(At(0, -100), At(0, 100), 0.2);
    driver.Wait(3);
    EXPECT_GT(Scrolled(), 400);
    // A hard fling past the end has to settle at 2000 - 400 = 1600.
    driver.Drag(At(0, -190), At(0, 600), 0.1);
    driver.Wait(3);
    EXPECT_NEAR(Scrolled(), 1600, 0.01);
    EXPECT_FALSE(list->IsMoving());

    Input::Post(TouchEvent{TouchEvent::Kind::Wheel, {360, 640}, 1});
    driver.Wait(2);
    EXPECT_LT(Scrolled(), 1500);

    while (rows->ChildCount() > 2) rows->Child(0)->DestroyNow();
    // Two rows are only 200 high in a window of 400, so there is nothing left to scroll.
    driver.Wait(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01) << "a short list goes back to the top";
}

TEST_F(Scrolling, AShortDragSpringsBackButAFlickTurnsOnePage) {
    // At this height the touch is above the list and reaches only the pager. 200 is less than half
    // a page, so it springs back, while the same way in 0.05 s is a flick.
    Slide(At(100, 400), At(-100, 400));
    EXPECT_EQ(PagesX(), 0);
    driver.Drag(At(100, 400), At(-100, 400), 0.05);
    driver.Wait(2);
    EXPECT_EQ(PagesX(), -800);
    EXPECT_THAT(reports, ElementsAre("A", "B"));
}

TEST_F(Scrolling, NothingIsCentredWhileTheFlagIsOffAndAClickTurnsItOn) {
    centering->bCenterOn = false;
    centering->CenterOn(pages->Find("B"));
    centering->CenterOnNearest();
    driver.Wait(1);
    EXPECT_EQ(PagesX(), 0);

    pages->Find("C")->Get<CenterOnClick>()->OnClick();
    driver.Wait(0.1);
    // Caught on the way to C, so that the tap below lands in mid-motion.
    EXPECT_THAT(PagesX(), testing::AllOf(testing::Lt(-100), testing::Gt(-1500)));
    driver.TapAt(At(0, 400));
    driver.Wait(2);
    EXPECT_EQ(PagesX(), -1600) << "a tap on the way doesn't strand it between pages";
    // B is passed without a report.
    EXPECT_THAT(reports, ElementsAre("C"));
}

TEST_F(Scrolling, TheWheelTurnsThePagesWhateverSwitchedTheirCentringOff) {
    centering->bCenterOn = false;
    // The point lies outside the list, so the wheel goes to the pages.
    Input::Post(TouchEvent{TouchEvent::Kind::Wheel, {360, 100}, -1});
    driver.Wait(2);
    EXPECT_EQ(PagesX(), -800);
    EXPECT_THAT(reports, ElementsAre("B"));
}

TEST_F(Scrolling, AGlideCentresARowAsFarAsTheEndsAllow) {
    // Row 10 has its centre at 1050, and less half the window that is 850. Row 19 would need 1750
    // and stops at 1600, and row 0 would need -150 and stops at 0.
    for (const auto& [row, scrolled] : {std::pair(10, 850), {19, 1600}, {0, 0}}) {
        list->GlideTo(rows->Child(row), 6);
        driver.Wait(2);
        EXPECT_NEAR(Scrolled(), scrolled, 0.01) << "row " << row;
    }
    EXPECT_EQ(PagesX(), 0);
}

}  // namespace
}  // namespace ql
