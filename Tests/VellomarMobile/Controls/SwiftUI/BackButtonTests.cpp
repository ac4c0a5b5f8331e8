/*
 * Hosts the back button and checks its spacing, its tap action, its title and the shift that
 * backButtonOffset applies.
 */
#include <gtest/gtest.h>

#include "HostedControl.h"
#include "Platform/UI/Testing/UITesting.h"
#include "VellomarMobile/Controls/SwiftUI/BackButton.h"

namespace {

TEST(BackButton, ChevronAndEmptyTitleRunTheActionOnATap) {
  int taps = 0;
  HostedControl hosted(BackButton([&] { ++taps; }));
  const CGRect chevron = hosted.frameOf("Image");
  // The empty title still has a text node with a frame, so the gap of 8 can be measured without
  // any words.
  const CGRect title = hosted.frameOfText("");
  EXPECT_DOUBLE_EQ(title.minX() - chevron.maxX(), 8);
  // 11 points above and below the chevron.
  EXPECT_DOUBLE_EQ(hosted.frameOf("BackButton").height(), chevron.height() + 22);

  hosted.tap(hosted.node("BackButton"));
  EXPECT_EQ(taps, 1);
}

TEST(BackButton, TitleIsShownAsGiven) {
  // The title looks like a lookup key on purpose: it must appear letter for letter, not replaced
  // by a translation.
  HostedControl hosted(BackButton([] {}, "pinpadview-back-to-pin-settings"));
  EXPECT_TRUE(DeclarativeTesting::findText(*hosted.host, "pinpadview-back-to-pin-settings"));
  EXPECT_FALSE(DeclarativeTesting::findText(*hosted.host, "Back to PIN Settings"));
}

TEST(BackButton, OffsetDrawsSixteenPointsTowardsTheLeadingEdge) {
  HostedControl hosted(backButtonOffset(BackButton([] {}, "Back")));
  // The offset node keeps the place given by layout, while the stack inside it reports where it is
  // drawn.
  const CGRect laidOut = hosted.frameOf("offset");
  const CGRect drawn = hosted.frameOf("HStack");
  EXPECT_DOUBLE_EQ(drawn.minX(), laidOut.minX() - 16);
  EXPECT_DOUBLE_EQ(drawn.minY(), laidOut.minY());
}

}  // namespace
