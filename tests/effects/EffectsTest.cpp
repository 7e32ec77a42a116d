/*
 * Checks particles, trails, lifetimes, floor marks and lines in a bare engine without launching
 * the game. Objects are built from short descriptions and moved on by fixed steps, of which fifty
 * make a second. Counts and lengths are then read from the components, while looks are judged by
 * the colour of single pixels under a camera that AddCamera puts above the floor.
 */
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/effects/Particles.h"
#include "platform/effects/Trail.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes whom the particles hit, in order. It is added to the object that carries the particles.
class HitLog : public Component, public ParticleListener {
public:
    void OnParticleHit(Object& other) override { hits.push_back(other.name); }

    std::vector<std::string> hits;
};

class EffectsTest : public EngineTest {
protected:
    EffectsTest() : EngineTest({.size = {100, 100}, .launch = false}) {}

    /// From straight above, ten pixels to a unit, on black.
    void AddCamera() { Build("{at: [0, 10, 0], turn: [90, 0, 0], Camera: {size: 5, background: '000000'}}"); }

    /// The red, green and blue that the floor shows there.
    glm::ivec3 Seen(float x, float z) {
        const Image picture = driver.Capture();
        // The middle of the picture is the origin, and rows count downwards while z counts
        // upwards. For example (2.2, 0) is column 72, row 50. Both coordinates have to stay within
        // about five units, or the pixel lies outside the picture.
        const uint8_t* pixel = picture.Pixel(50 + 10 * x, 50 - 10 * z);
        return {pixel[0], pixel[1], pixel[2]};
    }
};

TEST_F(EffectsTest, EmittersBearWhatTheyAreAskedFor) {
    struct Case {
        const char* emitter;
        int alive;
        bool playing;
    };
    // After one second: bursts of 2 at 0, 0.3, 0.6 and 0.9 make 8; a rate of 10.5 makes 10; 21 for
    // 0.49 seconds makes 10.29, so 10, and has ended. The object moves 4.9 units, which at 1.1 per
    // unit makes 5.39, so 5.
    const Case cases[] = {
        {"{count: 5, life: 2}", 5, false},
        {"{count: 5, life: 0.5}", 0, false},
        {"{count: 5, life: 2, delay: 1.5}", 0, true},
        {"{count: 2, every: 0.3, life: 2}", 8, true},
        {"{rate: 10.5, life: 2}", 10, true},
        {"{rate: 21, duration: 0.49, life: 2}", 10, false},
        {"{perUnit: 1.1, life: 2}", 5, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.emitter);
        const Ref<Object> object = Build(fmt::format("particles: {}", test.emitter));
        for (int step = 0; step < 50; ++step) {
            object->SetPosition({0.1f * step, 0, 0});
            Steps(1);
        }
        EXPECT_EQ(object->Get<Particles>()->Count(), test.alive);
        EXPECT_EQ(object->Get<Particles>()->IsPlaying(), test.playing);
    }
}

TEST_F(EffectsTest, ParticlesOutliveAStopButNotBeingHidden) {
    const Ref<Particles> particles = Build("particles: {count: 3, rate: 1, life: 5}")->Get<Particles>();
    Steps(2);
    particles->Stop();
    // 1.2 seconds would have brought a further particle at this rate, but are too short for the
    // three to die.
    Steps(60);
    EXPECT_EQ(particles->Count(), 3);

    particles->Play();
    Steps(2);
    // Playing again adds a new burst of 3 to those still alive.
    EXPECT_EQ(particles->Count(), 6);

    particles->Owner().SetActive(false);
    particles->Owner().SetActive(true);
    Steps(2);
    // Hiding clears all six, and showing starts over with one burst.
    EXPECT_EQ(particles->Count(), 3);
}

TEST_F(EffectsTest, OnlyRealTimeParticlesGoOnInAPause) {
    Time::SetScale(0);
    const Ref<Object> paused = Build("particles: {count: 3, life: 5}");
    const Ref<Object> running = Build("Particles: {realTime: true, emitters: {count: 3, life: 5}}");
    driver.Wait(0.2);
    // Not even the first burst appears while the time scale is 0.
    EXPECT_EQ(paused->Get<Particles>()->Count(), 0);
    EXPECT_EQ(running->Get<Particles>()->Count(), 3);
}

TEST_F(EffectsTest, ParticlesForLooksLeaveThePlaySourceAlone) {
    Random before = Random::Play();
    Build("particles: {like: Sparks, rate: 50}");
    Steps(10);
    // The copy still gives the number that is due next. Had the sparks drawn from the play source,
    // the two would differ.
    EXPECT_EQ(Random::Play().Bits(), before.Bits());
}

TEST_F(EffectsTest, HitsAreReportedOnceAStepAndStopAtWalls) {
    Build("{name: Near, at: [0, 0, 2], layer: PcCollider, BoxCollider: {size: [1, 1, 0.1]}}");
    Build("{name: Bystander, at: [0, 0, 3], layer: MonsterCollider, BoxCollider: {}}");
    Build("{name: Far, at: [0, 0, 4], layer: PcCollider, BoxCollider: {size: [1, 1, 0.1]}}");
    Build("{name: Wall, at: [0, 0, 6], layer: Collider, BoxCollider: {}}");
    Build("{name: Sheltered, at: [0, 0, 8], layer: PcCollider, BoxCollider: {}}");
    const Ref<Object> jet = Build(
        "particles: {count: 4, axis: [0, 0, 1], speed: 10, life: 2, size: 0.2, hits: [PcCollider], stoppedBy: "
        "[Collider]}");
    const Ref<HitLog> log = jet->Add<HitLog>();
    Steps(9);
    // At 10 units a second, nine steps bring the particles to 1.8, just short of Near, whose front
    // is at 1.95.
    EXPECT_THAT(log->hits, testing::IsEmpty());
    Steps(90);
    // Four particles arrive together but count as one hit. They fly on through Near to Far, ignore
    // Bystander for its layer, and end at Wall, so Sheltered is missed.
    EXPECT_THAT(log->hits, ElementsAre("Near", "Far"));
}

TEST_F(EffectsTest, ATrailIsAsLongAsItsTimeAndNeverSpansAJump) {
    const Ref<Trail> trail = Build("Trail: {seconds: 0.2}")->Get<Trail>();
    for (int step = 0; step < 40; ++step) {
        trail->Owner().SetPosition({0.1f * step, 0, 0});
        Steps(1);
    }
    // 0.2 seconds are ten steps of 0.1 units, so about one unit, with some leeway for the ends.
    EXPECT_NEAR(trail->Length(), 1.1f, 0.15f);
    trail->Owner().SetPosition({0, 0, 9});
    Steps(2);
    // A trail that joined the two places would be more than nine units long.
    EXPECT_EQ(trail->Length(), 0);
}

TEST_F(EffectsTest, ALifetimeStartsAgainWithEachShowing) {
    const Ref<Object> spent = Build("Lifetime: {seconds: 0.2}");
    const Ref<Object> pooled = Build("Lifetime: {seconds: 0.2, hides: true}");
    // The second round shows that the clock starts anew: the object lives through nine steps again
    // and is hidden by the tenth, at 0.2 seconds.
    for (int use = 0; use < 2; ++use) {
        pooled->SetActive(true);
        Steps(9);
        EXPECT_TRUE(pooled->IsActive());
        Steps(1);
        EXPECT_FALSE(pooled->IsActive());
    }
    // Without `hides` the object is destroyed, which empties the reference.
    EXPECT_FALSE(spent);
}

TEST_F(EffectsTest, MarksAndLinesCoverTheGroundThatTheyName) {
    struct Case {
        const char* description;
        Vec2 inside, outside;
    };
    // Circle: radius 1 at scale 2 around x = 1 covers -1 to 3. Lane: turned towards +x, it reaches
    // half a unit to either side. Fan: 22.5 degrees to either side, which at z = 3 is x = 1.24.
    // Line: with worldSize the scale of 3 does not lengthen it, so it ends at x = -2.
    const Case cases[] = {
        {"{at: [1, 3, 0], scale: 2, FloorMark: {radius: 1}}", {2.8f, 0}, {-1.3f, 0}},
        {"{turn: 90, FloorMark: {shape: Lane, width: 1, length: 4}}", {3.8f, 0.3f}, {2, 0.8f}},
        {"{FloorMark: {shape: Fan, radius: 4, angle: 45}}", {1.1f, 3}, {1.6f, 3}},
        {"{scale: 3, turn: -90, Line: {color: ff0000, length: 2, repeats: 2.5, scroll: 1, worldSize: true}}",
         {-1.8f, 0},
         {-2.3f, 0}},
    };
    AddCamera();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.description);
        const Ref<Object> object = Build(test.description);
        driver.Wait(0.3);
        EXPECT_GT(Seen(test.inside.x, test.inside.y).r, 50);
        EXPECT_EQ(Seen(test.outside.x, test.outside.y).r, 0);
        // Otherwise it would still be in the picture of the next case.
        object->DestroyNow();
    }
}

TEST_F(EffectsTest, AStartColourShadesEvenTheWhiteOfAShape) {
    AddCamera();
    const Ref<Object> object = Build("particles: {shape: orb, color: 00ff00, count: 1, size: 6, life: 9}");
    Steps(3);
    // The orb is white in the middle although its colour is green, and green towards its edge.
    EXPECT_GT(Seen(0, 0).b, 240);
    EXPECT_LT(Seen(2.2f, 0).b, 30);
    EXPECT_GT(Seen(2.2f, 0).g, 200);
    object->Get<Particles>()->startColor = {0, 0, 0};
    // Black has to darken the white middle as well, and does so without another step.
    EXPECT_EQ(Seen(0, 0), glm::ivec3(0));
}

TEST_F(EffectsTest, AmongWidgetsAnEffectIsClippedByItsPanel) {
    Build(R"(
Root: {}
children:
  Window:
    Panel: {size: [512, 512], clips: true}
    children: {Light: {layer: 5, Glow: {color: 00ff00, size: 1200}}}
)");
    Steps(2);
    EXPECT_GT(Seen(1.5f, 1.5f).g, 240);
    // The glow is more than twice as wide as the panel, so unclipped it would light this spot too.
    EXPECT_LT(Seen(3, 0).g, 100);
}

TEST_F(EffectsTest, FaultyEmittersAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{shape: teapot}", "teapot"}, {"{like: Nothing}", "Nothing"}, {"{life: 0}", "life"}, {"{sped: 1}", "sped"}};
    // The message has to contain the word at fault, so that whoever wrote the description can find
    // it.
    for (const auto& [emitter, word] : cases) {
        EXPECT_THAT([&] { Build(fmt::format("particles: {}", emitter)); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(word)));
    }
}

}  // namespace
}  // namespace ql
