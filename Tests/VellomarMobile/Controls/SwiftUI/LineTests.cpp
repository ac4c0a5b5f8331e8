/*
 * Draws horizontal and vertical rules in an offered area of 200 by 48 points and checks the size
 * and colour of the rectangle each one makes. The table pairs a rule with its expected size and
 * colour, and one loop hosts and measures them.
 */
#include <gtest/gtest.h>

#include "HostedControl.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"

namespace {

TEST(Line, RulesTakeTheirThicknessAndAllTheOfferedLength) {
  struct Case {
    AnyView rule;
    CGSize size;
    UIColor color;
  };
  const UIColor outline = DeclarativeColors::borderOutline().uiColor();
  const UIColor primary = Color::primary().uiColor();
  const std::vector<Case> cases = {
      {Line(), {200, 1}, primary},
      {Line(24), {200, 24}, primary},
      {Line().outlineBorder(), {200, 1}, outline},
      {Line(24).outlineBorder(), {200, 24}, outline},
      {LineV(), {1, 48}, primary},
      {LineV().outlineBorder(), {1, 48}, outline},
  };
  for (const auto& c : cases) {
    // The loop binds by reference, so the address of c minus the start of the vector gives its row
    // index.
    SCOPED_TRACE(testing::Message() << "row " << &c - cases.data());
    // Offered 200 by 48 points at the top-left corner.
    HostedControl hosted(VStack({c.rule.frame(200, 48, Alignment::topLeading()), Spacer()}), {});
    const CGRect frame = hosted.frameOf("Rectangle");
    EXPECT_EQ(frame.size, c.size);
    EXPECT_EQ(hosted.pixel({frame.minX(), frame.minY()}), rgba(c.color));
  }
}

}  // namespace
