/*
 * Checks ray casts, sphere sweeps, box queries and trigger messages against colliders built from
 * YAML. The query tests ask right after building or moving an object, with no step between, so
 * queries must see the new pose at once. Trigger messages come from steps, and a Sensor on each
 * side records them as a string.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Random.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {};

TEST_F(PhysicsTest, RaysAndSweepsGiveTheFacesNormal) {
    // The wall is 2 thick around z 5, so its near face is at z 4. Even from x 5 and z 0 at 70
    // degrees a ray meets it at about x 16, inside the half width of 20 and the range of 20.
    Build("{at: [0, 0, 5], scale: [40, 4, 2], BoxCollider: {}}");
    Random random(3);
    for (int i = 0; i < 500; ++i) {
        const Vec3 origin(random.Between(-5.f, 5.f), 0.3f, random.Between(0.f, 3.5f));
        const Vec3 direction = TurnAbout(kUp, random.Between(-70.f, 70.f)) * kForward;
        const std::vector<RayHit> hits = Physics::CastRay(origin, direction, 20);
        const std::optional<RayHit> swept = Physics::SweepSphere(origin, 0.1f, direction, 20);
        ASSERT_TRUE(hits.size() == 1 && swept);
        for (const RayHit& hit : {hits[0], *swept}) {
            ASSERT_THAT(hit.normal, IsNear(-kForward));
            ASSERT_NEAR(hit.point.z, 4, 0.01);
        }
        // The sphere's centre stops its radius of 0.1 before the face, at z 3.9. Multiplying by
        // direction.z turns the slanted distance into depth.
        ASSERT_NEAR(swept->distance * direction.z, 3.9f - origin.z, 0.01);
    }
}

TEST_F(PhysicsTest, QueriesSeeOnlyEnabledCollidersOnTheirLayersAndNotFromInside) {
    const Ref<Object> far = Build("{at: [0, 0, 6], layer: 9, SphereCollider: {}}");
    const Ref<Object> near = Build("{at: [0, 0, 3], layer: 9, CapsuleCollider: {}}");
    Build("{at: [0, 0, 2], layer: 10, BoxCollider: {}}");
    Build("{at: [0, 0, 1], layer: 9, BoxCollider: {enabled: false}}");
    Build("{layer: 9, BoxCollider: {}}");
    const auto distances = [] {
        std::vector<int> tenths;
        for (const RayHit& hit : Physics::CastRay({}, kForward, 10, Layers::Bit(9))) {
            tenths.push_back(std::lround(hit.distance * 10));
        }
        return tenths;
    };
    // The capsule at z 3 and the sphere at z 6 both have radius 0.5, giving 2.5 and 5.5, nearest
    // first although the far one was built first. The other boxes drop out by layer, by being
    // disabled and by containing the ray's origin.
    EXPECT_THAT(distances(), ElementsAre(25, 55));
    EXPECT_EQ(Physics::SweepSphere({}, 0.1f, kForward, 10, Layers::Bit(9)).value().collider, near->Get<Collider>());

    near->SetPosition({2, 0, 3});
    // Scaling by 4 makes the radius 2, so the sphere is now met at 6 - 2 = 4.
    far->SetLocalScale(Vec3(4));
    EXPECT_THAT(distances(), ElementsAre(40));
    // The box is given by half extents. Unturned it spans x 3.9 to 4.1 and misses the capsule,
    // which ends at x 2.5; turned by 90 degrees it spans x 2 to 6 and reaches it.
    EXPECT_THAT(Physics::CollidersInBox({4, 0, 3}, {0.1f, 1, 2}), testing::IsEmpty());
    EXPECT_THAT(Physics::CollidersInBox({4, 0, 3}, {0.1f, 1, 2}, TurnAbout(kUp, 90)),
                ElementsAre(near->Get<Collider>()));
}

// Records one character per message, so that the order and number of enters, stays and exits can
// be compared as a single string.
class Sensor : public Component {
public:
    std::string heard;

private:
    void OnTriggerEnter(Collider&) override { heard += "<"; }
    void OnTriggerStay(Collider&) override { heard += "-"; }
    void OnTriggerExit(Collider&) override { heard += ">"; }
};

TEST_F(PhysicsTest, BothSidesHearOfATrigger) {
    const Ref<Sensor> zone = Build("BoxCollider: {trigger: true}")->Add<Sensor>();
    const Ref<Sensor> body = Build("{at: [0.9, 0, 0], SphereCollider: {}}")->Add<Sensor>();
    Build("{at: [1.8, 0, 0], SphereCollider: {}}");  // touches the body, but neither is a trigger
    Steps(3);
    // The sphere's centre is about 0.57 from the box's corner at (0.5, 0.5), more than its radius
    // of 0.5, so this must count as an exit.
    body->Owner().SetPosition({0.9f, 0.9f, 0});  // only their bounds still overlap
    Steps(2);
    body->Owner().SetPosition({});
    Steps(1);
    zone->Owner().SetActive(false);
    zone->Owner().SetActive(true);
    Steps(2);
    // The parts are "<--" for three steps, ">" for two steps apart, "<" for the return and "<-"
    // after the zone was switched off and on. Switching off gives no exit, but the contact begins
    // anew with an enter.
    EXPECT_EQ(zone->heard, "<--><<-");
    EXPECT_EQ(body->heard, zone->heard);
}

}  // namespace
}  // namespace ql
