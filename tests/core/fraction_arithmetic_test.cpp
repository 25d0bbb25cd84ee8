// The free arithmetic: the school method's common denominator, the four sign cases and the
// range of a stored number.

#include "core/fraction_arithmetic.h"

#include <gtest/gtest.h>

namespace vendilo {
namespace {

// Subtraction flips the second sign first. The case then takes the first operand's sign, with size
// 2 when both signs agree and the numerators add, and 1 when they differ and are subtracted: -a -
// b becomes -a + (-b), case -2.
struct SignRow {
    bool firstNegative, secondNegative, subtract;
    int signCase;
};

class SignCaseTest : public ::testing::TestWithParam<SignRow> {};

TEST_P(SignCaseTest, FollowsBothSignsAndTheOperation) {
    const SignRow& r = GetParam();
    EXPECT_EQ(SignCase(r.firstNegative, r.secondNegative, r.subtract), r.signCase);
}

// a + b, a - (-b), -a + (-b), -a - b, ...
INSTANTIATE_TEST_SUITE_P(
    AllEight, SignCaseTest,
    ::testing::Values(SignRow{false, false, false, 2}, SignRow{false, true, true, 2},
                      SignRow{false, true, false, 1}, SignRow{false, false, true, 1},
                      SignRow{true, true, false, -2}, SignRow{true, false, true, -2},
                      SignRow{true, false, false, -1}, SignRow{true, true, true, -1}));

TEST(ApplySignCase, DifferenceTakesTheSignOfTheLargerSide) {
    EXPECT_EQ(ApplySignCase(1, 4, 6).magnitude, 2);
    EXPECT_TRUE(ApplySignCase(1, 4, 6).negative);
    EXPECT_FALSE(ApplySignCase(1, 6, 4).negative);
    EXPECT_FALSE(ApplySignCase(-1, 4, 6).negative);  // -4 + 6
    EXPECT_TRUE(ApplySignCase(-1, 6, 4).negative);
}

TEST(ApplySignCase, EqualNumeratorsGiveZeroMarkedNegativeInCaseOne) {
    // 1/2 - 1/2: the minus bar is shown until the result's test clears it for a zero.
    EXPECT_EQ(ApplySignCase(1, 3, 3).magnitude, 0);
    // Case 1 computes 3 - 3 and counts a tie as negative; case -1 computes -3 + 3 and does not.
    EXPECT_TRUE(ApplySignCase(1, 3, 3).negative);
    EXPECT_FALSE(ApplySignCase(-1, 3, 3).negative);
}

TEST(ApplySignCase, SumsKeepTheirSign) {
    EXPECT_EQ(ApplySignCase(2, 4, 6).magnitude, 10);
    EXPECT_FALSE(ApplySignCase(2, 4, 6).negative);
    EXPECT_TRUE(ApplySignCase(-2, 4, 6).negative);
}

TEST(ToCommonDenominator, MultipliesCrosswiseUnlessTheDenominatorsAreEqual) {
    // The initializer order is n1, d1, n2, d2, so this is 1/2 and 3/4: 1 * 4 = 4, 3 * 2 = 6, 2 * 4
    // = 8.
    const OperandPair p = ToCommonDenominator({1, 2, 3, 4});
    EXPECT_EQ(p.n1, 4);
    EXPECT_EQ(p.n2, 6);
    EXPECT_EQ(p.d1, 8);
    EXPECT_EQ(p.d2, 8);
    const OperandPair same = ToCommonDenominator({1, 6, 5, 6});
    EXPECT_EQ(same.n1, 1);
    EXPECT_EQ(same.d1, 6);  // not 36: the school method keeps an equal denominator
}

TEST(ToCommonDenominator, LargestValuesDoNotWrapAndLeaveTheRange) {
    // The product is far above kMaxNumber but must come back exact, not wrapped; InRange is the
    // separate step that rejects it, and kMaxNumber itself still passes.
    const OperandPair p = ToCommonDenominator({kMaxNumber, kMaxNumber, 1, kMaxNumber - 1});
    EXPECT_EQ(p.d1, kMaxNumber * (kMaxNumber - 1));
    EXPECT_FALSE(InRange(p));
    EXPECT_TRUE(InRange(OperandPair{kMaxNumber, kMaxNumber, 0, 1}));
}

TEST(CommonDivisor, OfZeroIsTheDenominator) {
    // Dividing by this turns 0/8 into 0/1. Two consecutive numbers share no divisor but 1.
    EXPECT_EQ(CommonDivisor(0, 8), 8);
    EXPECT_EQ(CommonDivisor(6, 8), 2);
    EXPECT_EQ(CommonDivisor(kMaxNumber, kMaxNumber - 1), 1);
}

TEST(ImproperNumerator, AddsTheWholeUnits) {
    // One whole and 1/2 is 1 * 2 + 1 = 3 halves.
    EXPECT_EQ(ImproperNumerator(1, 2, 1), 3);
    EXPECT_FALSE(InRange(ImproperNumerator(kMaxNumber, kMaxNumber, kMaxNumber)));
}

}  // namespace
}  // namespace vendilo
