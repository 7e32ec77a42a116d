/*
 * Plays clips written in YAML on small object trees and checks the positions, progress and event
 * totals they produce. SetUp provides the Rig clips and builds a root whose Animation has Sway as
 * its default, so a test starts with a clip already running. A step is 0.02 seconds, which turns
 * step counts into exact clip times.
 */
#include "platform/animation/Animation.h"

#include "platform/core/Assets.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

class Counter : public Component {
public:
    void Describe(Members& members) override { QL_HANDLERS(Add); }
    void Add(int amount) { total += amount; }

    int total = 0;
};

QL_COMPONENT(Counter);

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        // Keys are offsets from a child's own position: [1, 0, 0] on Left at [0, 0, 5] shows as
        // {1, 0, 5}. Missing matches no child of the root, and Sway must play regardless.
        Assets::Provide("clips/Rig.yaml", R"(
            Sway: {length: 0.4, loop: true, events: {0: Add(1)},
                   tracks: {Left: {at: {0: [1, 0, 0], 0.5: [3, 0, 0]}}, Right: {mirror: Left, shift: 0.5}, Missing: {}}}
            Lift: {length: 1, strike: 0.8, tracks: {Left: {at: {0.8 Linear: [0, 8, 0]}}}})");
        root = Build(R"(
            Counter: {}
            Animation:
              files: Rig
              defaultClip: Sway
              clips: {Hit: {like: Lift, length: 0.5, strike: 0.4, events: {strike: Add(100)}}}
            children: {Left: {at: [0, 0, 5]}, Right: {}})");
        animation = root->Get<Animation>();
    }

    Vec3 Left() { return root->Find("Left")->Position(); }
    int Events() { return root->Get<Counter>()->total; }

    Ref<Object> root;
    Ref<Animation> animation;
};

TEST_F(AnimationTest, WhatAClipShowsIsHiddenAgainWhenTheClipIsCutShort) {
    const Ref<Object> figure = Build(R"(
        Animation: {files: Rig, clips: {Flare: {length: 1, tracks: {Glow: {active: {0.1: true, 0.9: false}}}}}}
        children: {Glow: {active: false}})");
    figure->Get<Animation>()->Play("Flare");
    Steps(10);
    EXPECT_TRUE(figure->Find("Glow")->IsActive());
    figure->Get<Animation>()->FadeTo("Lift", 0.2f);
    Steps(1);
    EXPECT_FALSE(figure->Find("Glow")->IsActive());
}

TEST_F(AnimationTest, ALoopRunsPastOneAndFiresEachRound) {
    EXPECT_THAT(Left(), IsNear({1, 0, 5}));
    // Fifty steps are 1 second, or 2.5 rounds of 0.4 seconds. Add(1) fires at progress 0, 1 and 2,
    // and Right mirrors Left half a round apart, so its x is -1.
    Steps(50);
    EXPECT_NEAR(animation->Progress("Sway"), 2.5, 1e-3);
    EXPECT_THAT(Left(), IsNear({3, 0, 5}));
    EXPECT_THAT(root->Find("Right")->Position(), IsNear({-1, 0, 0}));
    EXPECT_EQ(Events(), 3);

    root->SetActive(false);
    EXPECT_THAT(Left(), IsNear({0, 0, 5}));
}

TEST_F(AnimationTest, APlayOnceClipStrikesOnTimeThenStopsHoldsAndRestarts) {
    // Hit shifts Lift's key from 0.8 to its own strike of 0.4, which is 0.2 seconds in. After 5
    // steps Left is therefore halfway up, at y 4, and after 25 steps the clip ends.
    animation->FadeTo("Hit", 0.1f);
    Steps(4);
    EXPECT_TRUE(animation->IsPlaying("Sway"));
    Steps(1);
    EXPECT_FALSE(animation->IsPlaying("Sway"));
    EXPECT_THAT(Left(), IsNear({0, 4, 5}));
    Steps(19);
    EXPECT_TRUE(animation->IsPlaying());
    Steps(1);
    EXPECT_FALSE(animation->IsPlaying());
    Steps(10);
    EXPECT_THAT(Left(), IsNear({0, 8, 5}));
    EXPECT_EQ(animation->Progress("Hit"), 1);
    EXPECT_EQ(Events(), 100);

    animation->SetSpeed("Hit", 2);
    animation->FadeTo("Hit", 0.2f);
    Steps(1);
    EXPECT_NEAR(animation->Progress("Hit"), 0.08, 1e-4);
    // Hit's own pose at progress 0.08 would be y 1.6, so a y above 7 shows that the fade starts
    // from the held pose.
    EXPECT_GT(Left().y, 7);
}

TEST_F(AnimationTest, AClipThatIsCutShortFiresNothingMore) {
    animation->Play("Hit");
    // Eight steps are 0.16 seconds, just short of the strike at 0.2.
    Steps(8);
    animation->FadeTo("Lift", 0.2f);
    animation->FadeTo("Unknown", 0.2f);
    Steps(20);
    EXPECT_TRUE(animation->IsPlaying("Lift"));
    EXPECT_EQ(Events(), 0);
}

}  // namespace
}  // namespace ql
