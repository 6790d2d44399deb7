/*
 * Checks the vector, rotation and matrix types, then the arithmetic that must not trap, and last
 * the random generator. Rotations and matrices are tested by what they do to known points and by
 * undoing them, with IsNear allowing for rounding. The random tests use a fixed seed, so each run
 * sees the same numbers.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/base/Checked.h"
#include "platform/base/Random.h"

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    return Vec3::Near(arg, expected, 1e-2f);
}

TEST(Math, RotationsAreLeftHandedAndAppliedZXY) {
    EXPECT_THAT(Quat::Euler(0, 90, 0) * Vec3::Forward(), IsNear(Vec3::Right()));
    // Traced in the order Z, X, Y: the roll takes right to up, the pitch takes up to forward, and
    // the yaw takes forward back to right.
    EXPECT_THAT(Quat::Euler(90, 90, 90) * Vec3::Right(), IsNear(Vec3::Right()));
    for (const Vec3 angles : {Vec3(10, 200, 350), Vec3(300, 0, 45), Vec3(0, 180, 0)}) {
        const Quat rotation = Quat::Euler(angles);
        EXPECT_THAT(rotation.ToEuler(), IsNear(angles));
        EXPECT_THAT(Quat::LookRotation(rotation * Vec3::Forward(), rotation * Vec3::Up()).ToEuler(), IsNear(angles));
    }
    // At a pitch of 90 yaw and roll turn about the same axis, so the angles read back may differ
    // from those given. The rotations are compared instead.
    EXPECT_LT(Quat::Angle(Quat::Euler(Quat::Euler(90, 30, 10).ToEuler()), Quat::Euler(90, 30, 10)), 0.2f);
    EXPECT_THAT(Quat::FromTo(Vec3::Up(), Vec3::Down()) * Vec3::Up(), IsNear(Vec3::Down()));
}

TEST(Math, MatricesInvertAndProject) {
    const Mat4 matrix = Mat4::TRS({1, 2, 3}, Quat::Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), turns to
    // (2, 0, 0) and moves to (3, 2, 3).
    EXPECT_THAT(matrix.TransformPoint({0, 0, 1}), IsNear(Vec3(3, 2, 3)));
    EXPECT_THAT(matrix.Inverse().TransformPoint({3, 2, 3}), IsNear(Vec3(0, 0, 1)));
    // A scale of zero flattens everything and has no inverse; the result is then a default matrix,
    // with no division by zero.
    EXPECT_EQ(Mat4::TRS({}, Quat::Identity(), {}).Inverse(), Mat4());
    // With a 90 degree view and an aspect of 2, the far plane at 10 reaches 10 up and 20 across,
    // so this point is its corner.
    EXPECT_THAT(Mat4::Perspective(90, 2, 1, 10).ProjectPoint({20, 10, 10}), IsNear(Vec3::One()));
}

TEST(Math, AMatrixStretchesNoVectorMoreThanItsMostStretch) {
    EXPECT_FLOAT_EQ(Mat4::TRS({5, 0, 0}, Quat::Euler(30, 70, 10), {1, 3, 2}).MostStretch(), 3);
    EXPECT_FLOAT_EQ(Mat4::Identity().MostStretch(), 1);
    Mat4 sheared = Mat4::Identity();
    sheared.At(0, 1) = 2;
    Random random(7);
    for (const Mat4& matrix : {Mat4::TRS({}, Quat::Euler(45, 10, 0), {4, 1, 1}), sheared,
                               Mat4::TRS({}, Quat::Euler(0, 20, 0), {1, 2, 3}) * sheared}) {
        for (int i = 0; i < 200; ++i) {
            const Vec3 v = random.OnSphere();
            EXPECT_LE(matrix.TransformVector(v).Length(), matrix.MostStretch() * (1 + 1e-5f));
        }
    }
    // The shear's true stretch is 1 + √2, about 2.41, more than its largest element.
    EXPECT_GT(sheared.MostStretch(), 2);
}

TEST(Math, ASpringArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // velocity is carried from call to call; the spring keeps its state there.
        value = math::SmoothDamp(value, 10, velocity, 0.2f, math::kInfinity, 1 / 60.0f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Checked, NothingTraps) {
    EXPECT_THROW(Divide(1, 0), DivideByZero);
    // The true quotient, 2147483648, does not fit an int, and the plain division would be
    // undefined.
    EXPECT_EQ(Divide(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(Remainder(-7, 3), -1);
    EXPECT_EQ(ToInt(3e9f), INT_MAX);
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    EXPECT_EQ(Share(3, 0), 0);
    EXPECT_EQ(Share(0.f, 0.f), 0);
    EXPECT_FLOAT_EQ(Share(300, 1000), 0.3f);
    // 2^40 and 2^41 do not fit an int, so the division must not narrow them first.
    EXPECT_FLOAT_EQ(Share(int64_t{1} << 40, int64_t{1} << 41), 0.5f);
    // The quotient overflows to infinity, which is given as 0, like a share of nothing.
    EXPECT_EQ(Share(1e300, 1e-300), 0);
}

TEST(Random, ARangeLeavesOutItsEndAndASavedStateGoesOn) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    Random restored(random.State());
    EXPECT_EQ(restored.NextBits(), random.NextBits());
}

}  // namespace
}  // namespace engine
