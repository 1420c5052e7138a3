/*
 * Checks DvConta against worked weighted sums modulo eleven, from all zeros up to all nines, the
 * largest sum.
 */
#include "common/dv_conta.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

TEST(DvConta, WeightedSumModuloEleven) {
    EXPECT_EQ(DvConta("000000000000001"), "9");
    EXPECT_EQ(DvConta("000000000000006"), "0");
    EXPECT_EQ(DvConta("111111111111111"), "9");
    EXPECT_EQ(DvConta("000000000000000"), "0");
    // 0001 001 00012345: 5*1 + 2*1 + 6*1 + 5*2 + 4*3 + 3*4 + 2*5 = 57; 570 mod 11 = 9
    EXPECT_EQ(DvConta("000100100012345"), "9");
    EXPECT_EQ(DvConta("999999999999999"), "4"); // sum 711, the largest; 7110 mod 11 = 4
}

} // namespace
} // namespace veldra
