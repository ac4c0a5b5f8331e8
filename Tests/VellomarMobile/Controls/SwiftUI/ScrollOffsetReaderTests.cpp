/*
 * Checks that marked views report their position within a named coordinate space. Readers add a
 * tagged offset to a preference, and the handler on an enclosing view receives the list collected
 * from the subtree into a local captured by reference. The handler must sit outside the readers,
 * and the space's name must match the one a reader was given, for the offsets to be measured from
 * the intended origin.
 */
#include "VellomarMobile/Controls/SwiftUI/ScrollOffsetReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIScrollView.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"

namespace {

using Reports = std::vector<ScrollOffsetData>;

// A fixed height of 100 points makes the expected offsets simple sums of the rows above.
AnyView row(const std::string& title) {
  return Text(title).frame(std::nullopt, 100);
}

TEST(ScrollOffsetReader, ReportsWhereTheViewLiesInTheScrollViewAsItScrolls) {
  Reports reports;
  HostedScreen screen(
      ScrollView(VStack({.spacing = 0}, {row("First"), scrollOffsetReader(row("Second")),
                                         row("Third"), Color::gray().frame(std::nullopt, 2000)}))
          .coordinateSpace(ScrollOffsetReader::defaultCoordinateSpace)
          .onPreferenceChange<ScrollOffsetReaderPreferenceKey>(
              [&](const Reports& value) { reports = value; }));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].tag, "scrollView");
  // One row of 100 points lies above the reader.
  EXPECT_EQ(reports[0].offset.y, 100);

  UITesting::findView<UIScrollView>(screen.window)->setContentOffset({0, 250});
  screen.settle();
  ASSERT_EQ(reports.size(), 1u);
  // Scrolling by 250 moves the reader from 100 to 100 - 250 = -150, above the visible top.
  EXPECT_EQ(reports[0].offset.y, -150);
}

TEST(ScrollOffsetReader, ReadersInOtherSpacesAreToldApartByTag) {
  Reports reports;
  HostedScreen screen(
      VStack({.spacing = 0},
             {row("Header"),
              VStack({.spacing = 0}, {row("Top"), scrollOffsetReader(row("Inner"), "panel")})
                  .coordinateSpace("panel"),
              scrollOffsetReader(row("Outer"), "screen")})
          .coordinateSpace("screen")
          .onPreferenceChange<ScrollOffsetReaderPreferenceKey>(
              [&](const Reports& value) { reports = value; }));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].tag, "panel");
  // Measured from the panel, the inner row has just "Top" above it. Measured from the outer stack
  // it would be 200, with the header added.
  EXPECT_EQ(reports[0].offset.y, 100);
  EXPECT_EQ(reports[1].tag, "screen");
  const auto readers = DeclarativeTesting::findNodes(*screen.host, "ScrollOffsetReader");
  const auto header = DeclarativeTesting::ancestor(screen.text("Header"), "frame");
  ASSERT_EQ(readers.size(), 2u);
  // The header's top is the origin of the outer space, so the difference of the two global frames
  // gives the expected offset wherever the stack lies on the screen.
  EXPECT_EQ(reports[1].offset.y, readers[1]->globalFrame().minY() - header->globalFrame().minY());
  // The reader's own layer is a clear view of no size.
  const auto reader = DeclarativeTesting::findNode(*screen.host, "ScrollOffsetReader");
  const auto marker = DeclarativeTesting::descendant(
      DeclarativeTesting::descendant(reader, "GeometryReader"), "Color");
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->globalFrame().size, (CGSize{0, 0}));
}

TEST(ScrollOffsetReader, SubtreeWithoutReadersDeliversTheEmptyList) {
  std::vector<Reports> delivered;
  HostedScreen screen(ScrollView(VStack({row("Only")}))
                          .coordinateSpace(ScrollOffsetReader::defaultCoordinateSpace)
                          .onPreferenceChange<ScrollOffsetReaderPreferenceKey>(
                              [&](const Reports& value) { delivered.push_back(value); }));
  // The handler runs once even with nothing to report, and its list is empty.
  EXPECT_EQ(delivered, (std::vector<Reports>{Reports{}}));
}

}  // namespace
