#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        // z first carries x onto y, which x then lifts onto z; the other order would give y.
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
        {{0, 90, 90}, {0, 1, 0}, {0, 0, 1}},  // y last: z turns y onto -x, y then onto z
    };
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
}

TEST(QuaternionTest, SlerpUnclampedKeepsTurningPastTheEndsAlongTheShorterArc) {
    const Quaternion quarter = Quaternion::AngleAxis(90, {0, 0, 1});
    struct Case {
        Quaternion to;
        float t;
        float degrees;  // expected turn of x about z
    };
    const Case cases[] = {
        {quarter, 0.5f, 45},
        {quarter, 1.5f, 135},
        {quarter, -0.5f, -45},
        {Quaternion::AngleAxis(270, {0, 0, 1}), 0.5f, -45},  // the short way round
        {Quaternion::Identity(), 0.3f, 0},
    };
    for (const Case& c : cases) {
        float r = c.degrees * 0.017453292519943295f;
        ExpectNear(Quaternion::SlerpUnclamped(Quaternion::Identity(), c.to, c.t) * Vector3{1, 0, 0}, {std::cos(r), std::sin(r), 0});
    }
}

TEST(QuaternionTest, ProductAppliesTheRightFactorFirst) {
    Quaternion x = Quaternion::AngleAxis(90, {1, 0, 0}), z = Quaternion::AngleAxis(90, {0, 0, 1});
    ExpectNear((x * z) * Vector3{1, 0, 0}, x * (z * Vector3{1, 0, 0}));
    ExpectNear((x * z) * Vector3{1, 0, 0}, {0, 0, 1});
    ExpectNear(Quaternion::AngleAxis(30, {0, 0, 0}) * Vector3{1, 2, 3}, {1, 2, 3});
}

}  // namespace
}  // namespace engine
