/*
 * Checks the math helpers, the value printer and the random source against results worked out by
 * hand. Rotations are compared by their effect or by the angle between them, since one rotation
 * can be written as several Euler triples. Each test builds its own inputs.
 */
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

TEST(Math, EulerAnglesRoundTripAndFollowZxyOrder) {
    struct Case {
        Vec3 euler;
    } cases[] = {{{0, 0, 0}}, {{10, 20, 30}}, {{350, 90.5f, 0}}, {{45, 180, 270}}, {{80, 300, 10}}};
    for (auto& c : cases) {
        // A pitch of 350 may come back as -10, so both triples are turned into quaternions before
        // they are compared.
        Vec3 back = math::eulerAngles(math::euler(c.euler));
        Quat a = math::euler(c.euler), b = math::euler(back);
        EXPECT_LT(math::angleBetween(a, b), 0.01f)
            << formatValue(Value(c.euler)) << " -> " << formatValue(Value(back));
    }
    // Yaw 90 turns forward into right; pitch 90 turns forward down (x right, y up, z forward).
    EXPECT_NEAR(glm::length(math::euler({0, 90, 0}) * Vec3(0, 0, 1) - Vec3(1, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::length(math::euler({90, 0, 0}) * Vec3(0, 0, 1) - Vec3(0, -1, 0)), 0, 1e-5);
}

TEST(Math, RotateTowardsTurnsByAtMostTheAngle) {
    Vec3 r = math::rotateTowards({0, 0, 1}, {1, 0, 0}, 30, 0);
    EXPECT_NEAR(math::angleBetween(r, {0, 0, 1}), 30, 1e-3);
    EXPECT_NEAR(glm::length(r), 1, 1e-5);
    Vec3 done = math::rotateTowards({0, 0, 1}, {1, 0, 0}, 120, 0);
    EXPECT_NEAR(glm::length(done - Vec3(1, 0, 0)), 0, 1e-5);
    // Opposite vectors have a zero cross product and so no single turning axis; the angle is
    // checked, not the direction taken.
    Vec3 opposite = math::rotateTowards({0, 0, 1}, {0, 0, -1}, 90, 0);
    EXPECT_NEAR(math::angleBetween(opposite, {0, 0, 1}), 90, 1e-3);
}

TEST(Math, LookRotationPingPongAndNormalisedQuaternions) {
    Quat q = math::lookRotation({1, 0, 1});
    EXPECT_NEAR(math::eulerAngles(q).y, 45, 1e-3);
    // With length 2 the value rises over 0..2 and falls over 2..4, so 3.5 is on the way back: 4 -
    // 3.5 = 0.5.
    EXPECT_FLOAT_EQ(math::pingPong(3.5f, 2), 0.5f);
    EXPECT_FLOAT_EQ(math::pingPong(1.5f, 2), 1.5f);
    Quat zeroed = Quat(0.7f, 0, 0.1f, 0.2f); // a component set to 0 by hand
    Quat n = math::normalized(zeroed);
    EXPECT_NEAR(n.w * n.w + n.x * n.x + n.y * n.y + n.z * n.z, 1, 1e-6);
    // Dividing by a length of zero would give NaN, so the zero quaternion has to yield identity.
    Quat none = math::normalized(Quat(0, 0, 0, 0));
    EXPECT_EQ(none, math::identity());
}

// 0.1f must print with float precision; widened to double it would read 0.10000000149011612.
// Negative zero loses its sign, and strings keep their quotes inside a list.
TEST(Values, PrintInTheStableFormat) {
    struct Case {
        Value v;
        const char* text;
    } cases[] = {
        {Value(true), "true"},
        {Value(3), "3"},
        {Value(0.1f), "0.1"},
        {Value(2.76f), "2.76"},
        {Value(-0.0f), "0"},
        {Value(1.0 / 3), "0.3333333333333333"},
        {Value("door1"), "\"door1\""},
        {Value(Vec3(1, 0.5f, -2)), "(1, 0.5, -2)"},
        {Value(Color{1, 0, 0, 0.25f}), "(1, 0, 0, 0.25)"},
        {Value(RefValue{}), "null"},
        {Value(ValueList{Value(1), Value("a")}), "[1, \"a\"]"},
    };
    for (auto& c : cases)
        EXPECT_EQ(formatValue(c.v), c.text);
}

TEST(RandomSource, IsSeededUniformAndHalfOpen) {
    Random a(7), b(7), c(8);
    std::vector<int> xs, ys;
    for (int i = 0; i < 50; ++i) {
        xs.push_back(a.range(1, 33));
        ys.push_back(b.range(1, 33));
    }
    EXPECT_EQ(xs, ys);
    bool differs = false;
    for (int i = 0; i < 50; ++i)
        differs |= c.range(1, 33) != xs[std::size_t(i)];
    EXPECT_TRUE(differs);
    // range(1, 5) gives 1..4, so 40000 draws put about 10000 in each slot, with a standard
    // deviation near 87. The ASSERTs end the test before a value outside the range can index past
    // counts.
    int counts[4] = {};
    for (int i = 0; i < 40000; ++i) {
        int v = a.range(1, 5);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 5);
        ++counts[v - 1];
    }
    for (int n : counts)
        EXPECT_NEAR(n, 10000, 400);
    EXPECT_EQ(a.range(3, 3), 3) << "an empty range gives its start";
    for (int i = 0; i < 1000; ++i)
        EXPECT_LE(glm::length(a.insideUnitSphere()), 1.0f);
}

} // namespace
} // namespace wendra
