#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Templates.h"
#include "workbench/Driver.h"

namespace ql {

/// A test with a running platform: an empty scene by default, the whole game with `{.launch = true}`.
/// It fails when an error is logged that it hasn't taken.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(DriverOptions options = {.launch = false}) : driver(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(driver.Errors(), testing::IsEmpty()); }

    /// Live objects from a template written in place.
    static Ref<Object> Build(const std::string& yaml, const Placement& placement = {});
    /// Runs frames until that many more fixed steps are done.
    void Steps(int count);
    std::vector<std::string> TakeErrors() { return std::exchange(driver.Errors(), {}); }

    Driver driver;
};

/// Matches a vector within `tolerance` of `expected`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

}  // namespace ql

namespace glm {

void PrintTo(const vec3& v, std::ostream* out);

}  // namespace glm
