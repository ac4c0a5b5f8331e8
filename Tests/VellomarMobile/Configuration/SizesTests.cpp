/*
 * Pins the layout constants to literal numbers, so that a changed base measure which shifts a
 * derived one fails here.
 */
#include <gtest/gtest.h>

#include "VellomarMobile/Configuration/Sizes.h"

// The derived measures follow from the ones they are made of.
TEST(Sizes, DerivedMeasures) {
  EXPECT_EQ(Sizes::scrollInsetBottom, 114);
  EXPECT_EQ(Sizes::floatingActionBottom, 110);
  EXPECT_EQ(Sizes::selectBoxWidth, 56);
  EXPECT_EQ(Sizes::formSectionInset, (NSDirectionalEdgeInsets{16, 16, 16, 16}));
}

TEST(Sizes, ValuesThatAreEasyToGetWrong) {
  EXPECT_EQ(Sizes::avatarBorderXS, 1);
  EXPECT_EQ(Sizes::avatarBorderS, 1);
  EXPECT_EQ(Sizes::avatarBorderL, 4);
  EXPECT_EQ(Sizes::avatarBorderXL, 4);
  EXPECT_EQ(Sizes::avatarBorderNone, 0);
  EXPECT_EQ(Sizes::emptyListsViewPaddingTop, 0);
  EXPECT_EQ(Sizes::actionSheetSeparatorHeight, 0.5);
}

TEST(Sizes, UploadLimitIsTwentyFiveMebibytes) {
  // 25 * 1024 * 1024 = 26,214,400 bytes; counted in units of 1,000,000 the limit would be
  // 25,000,000.
  EXPECT_EQ(Sizes::limitFileSize, 26'214'400u);
}
