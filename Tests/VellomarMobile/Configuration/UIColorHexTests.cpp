/*
 * Checks the parser that turns "#RRGGBB" or "#RRGGBBAA" into a colour and gives no value for other
 * shapes of text.
 */
#include <gtest/gtest.h>

#include "VellomarMobile/Configuration/UIColorHex.h"

namespace {

TEST(UIColorHex, ReadsSixAndEightDigitColours) {
  EXPECT_EQ(colorFromHex("#FF0000"), UIColor(1, 0, 0, 1));
  // Alpha comes last: 0x80 is 128, so 128 / 255.
  EXPECT_EQ(colorFromHex("#ff000080"), UIColor(1, 0, 0, 128 / 255.0));
  EXPECT_EQ(colorFromHex("#1A2B3C"), UIColor(0x1A / 255.0, 0x2B / 255.0, 0x3C / 255.0, 1));
}

TEST(UIColorHex, RefusesAnythingElse) {
  for (const char* text : {"", "FF0000", "red", "#F00", "#F00F", "#FF00000", "#zzzzzz",
                           "rgb(255,0,0)", "#", "#FF0000FF00"}) {
    EXPECT_EQ(colorFromHex(text), std::nullopt) << text;
  }
}

// Within the eight characters only the leading hex digits count.
TEST(UIColorHex, ReadsTheLeadingHexDigits) {
  // The digits before the z read as 0x00001 = 1, which lands in blue.
  EXPECT_EQ(colorFromHex("#00001z"), UIColor(0, 0, 0, 1 / 255.0));
}

}  // namespace
