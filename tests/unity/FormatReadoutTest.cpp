/*
 * Checks formatReadout, which shows a value as two hex digits of its whole part and two of its
 * fraction in 256ths. The value is taken modulo 256, so negative values read in two's complement.
 * Infinities and NaN read as --.--.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "unity/DeveloperOverlays.h"

namespace unity {
namespace {

struct Readout {
    double value;
    std::wstring text;
};

TEST(FormatReadoutTest, ReadsTheFixedPointFormModulo256InTwosComplement) {
    // Traced: 1.375 is 1 and 96/256, giving 01.60; -1.375 + 256 = 254.625 is FE and 160/256,
    // giving FE.A0; 300.25 - 256 = 44.25 gives 2C.40.
    const std::vector<Readout> cases = {
        {0.0, L"00.00"},
        {1.375, L"01.60"},
        {-1.375, L"FE.A0"},
        {-4.87109375, L"FB.21"},
        {0.25, L"00.40"},
        {300.25, L"2C.40"},
        {255.99609375, L"FF.FF"},
        {256.0, L"00.00"},
        {-256.0, L"00.00"},
        {-0.00390625, L"FF.FF"},
        {128.5, L"80.80"},
        {1.0 / 512, L"00.00"},  // a fraction below 1/256 is dropped
        // Nearer below a multiple of 256 than a double resolves at 256: w + 256
        // comes out as 256.
        {-1e-20, L"100.00"},
    };
    for (const Readout& c : cases) {
        EXPECT_EQ(c.text, formatReadout(c.value)) << "value " << c.value;
    }
}

TEST(FormatReadoutTest, AValueWithoutAFixedPointFormSaysSo) {
    for (double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_EQ(L"--.--", formatReadout(value)) << "value " << value;
    }
}

}  // namespace
}  // namespace unity
