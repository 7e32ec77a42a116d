/*
 * Gives tests live objects from written templates, a wait counted in fixed steps, and a way to
 * compare and print vectors.
 */
#include "support/EngineTest.h"

#include "platform/core/Time.h"

namespace ql {

Ref<Object> EngineTest::Build(const std::string& yaml, const Placement& placement) {
    return Templates::Build(Node::Parse(yaml), placement);
}

void EngineTest::Steps(int count) {
    // A frame may do more than one step, hence the "at least". Three steps from step 10 wait for
    // 13, with time for five.
    const int64_t last = Time::StepCount() + count;
    ASSERT_TRUE(driver.WaitUntil([last] { return Time::StepCount() >= last; }, (count + 2) * Time::kFixedStep));
}

// The expected vector is captured by value because the matcher outlives this call.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return testing::ResultOf(
        "distance from " + testing::PrintToString(expected),
        [expected](Vec3 actual) { return glm::distance(actual, expected); }, testing::Le(tolerance));
}

}  // namespace ql

// It stands in the vector's own namespace, where GoogleTest looks it up.
void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
