/*
 * Hosts a progress view in a test window and checks the platform spinner it produces: animating,
 * visible, and placed by layout.
 */
#include <gtest/gtest.h>

#include "HostedScreen.h"
#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIActivityIndicatorView.h"

// The 100-point frame is centred in the 390 by 844 window and the spinner in that frame,
// unstretched, so its middle is at 390 / 2 = 195 and 844 / 2 = 422.
TEST(ProgressView, SpinsAtItsOwnSizeCentredInTheSpaceOffered) {
  HostedScreen screen{AnyView(ProgressView()).frame(100, 100)};
  const auto spinner = UITesting::findView<UIActivityIndicatorView>(screen.window);
  ASSERT_TRUE(spinner);
  EXPECT_TRUE(spinner->isAnimating());
  EXPECT_FALSE(spinner->isHidden());
  const CGRect frame = spinner->convertTo(spinner->bounds(), screen.window.get());
  EXPECT_EQ(frame.size, spinner->intrinsicContentSize());
  EXPECT_DOUBLE_EQ(frame.midX(), 195);
  EXPECT_DOUBLE_EQ(frame.midY(), 422);
}
