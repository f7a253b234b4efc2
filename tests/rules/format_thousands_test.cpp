// Scores as every screen and file shows them: groups of three digits with commas.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shared/Text.h"

namespace ehoardy {
namespace {

TEST(FormatThousands, Table) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {5, "5"},
        {50, "50"},
        {950, "950"},
        {999, "999"},
        {1000, "1,000"},
        {1234, "1,234"},
        {9950, "9,950"},
        {10000, "10,000"},
        {12500, "12,500"},
        {100000, "100,000"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {1234567, "1,234,567"},
        {100000000, "100,000,000"},
        {1000000000, "1,000,000,000"},
        {2147483647, "2,147,483,647"},
        // The groups are counted on the digits: no comma after the minus sign.
        {-1, "-1"},
        {-50, "-50"},
        {-123, "-123"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-1234, "-1,234"},
        {-123456, "-123,456"},
        {-1234567, "-1,234,567"},
        {-2147483648LL, "-2,147,483,648"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(formatThousands(value), text) << value;
}

TEST(FormatThousands, SixteenAndThirtyTwoBitValues) {
    const std::pair<int16_t, const char*> shorts[] = {
        {std::numeric_limits<int16_t>::max(), "32,767"},
        {std::numeric_limits<int16_t>::min(), "-32,768"},
        {-100, "-100"},
        {300, "300"},
    };
    for (auto [value, text] : shorts)
        EXPECT_EQ(formatThousands(value), text) << value;
    const std::pair<int32_t, const char*> longs[] = {
        {std::numeric_limits<int32_t>::max(), "2,147,483,647"},
        {std::numeric_limits<int32_t>::min(), "-2,147,483,648"},
        {-95000, "-95,000"},
    };
    for (auto [value, text] : longs)
        EXPECT_EQ(formatThousands(value), text) << value;
}

}  // namespace
}  // namespace ehoardy
