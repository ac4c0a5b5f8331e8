/*
 * Checks views that measure their content and hand the sizes up the tree as preferences, where a
 * callback on an ancestor receives them as one list. The tests record what that callback gets, so
 * they can check the order of the entries, their values and how often a list is delivered. Layout
 * is compared with and without a reader, and a view with a tappable height shows when a new list
 * is sent. The recording vectors must outlive the screens, because the callbacks refer to them.
 */
#include "VellomarMobile/Controls/SwiftUI/SizeReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tests/Platform/DeclarativeUI/HostedScreen.h"

namespace {

using ReportedSizes = std::vector<SizeReaderData>;

std::vector<std::string> tagsOf(const ReportedSizes& sizes) {
  std::vector<std::string> tags;
  for (const auto& entry : sizes) tags.push_back(entry.tag);
  return tags;
}

TEST(SizeReader, ListsOneEntryPerReaderInTreeOrder) {
  // Each delivery is appended, so the size of this vector is the number of callbacks.
  std::vector<ReportedSizes> delivered;
  HostedScreen screen(
      VStack({HStack({sizeReader(Color::red().frame(100, 40), "b"),
                      sizeReader(Color::red().frame(0, 0), "a")}),
              sizeReader(VStack({sizeReader(Text("Measured").padding(10), "inner")}), "b")})
          .onPreferenceChange<SizeReaderPreferenceKey>(
              [&](const ReportedSizes& sizes) { delivered.push_back(sizes); }));
  ASSERT_EQ(delivered.size(), 1u);
  const ReportedSizes& sizes = delivered.front();
  // Siblings in child order whatever their tags; a reader inside a reader
  // adds its own entry; equal tags all stay.
  EXPECT_EQ(tagsOf(sizes), (std::vector<std::string>{"b", "a", "inner", "b"}));
  EXPECT_EQ(sizes[0].size, (CGSize{100, 40}));
  EXPECT_EQ(sizes[1].size, (CGSize{0, 0}));
  // Padding of 10 on each side adds 20 to both dimensions of the text. The stack around the inner
  // reader has no other child and so has the same size, which the outer "b" entry repeats.
  const CGRect text = screen.frameOfText("Measured");
  EXPECT_EQ(sizes[2].size, (CGSize{text.width() + 20, text.height() + 20}));
  EXPECT_EQ(sizes[3].size, sizes[2].size);
  // The first entry of a tag is the earlier view.
  const auto first = std::find_if(sizes.begin(), sizes.end(),
                                  [](const SizeReaderData& entry) { return entry.tag == "b"; });
  EXPECT_EQ(first->size, (CGSize{100, 40}));
}

TEST(SizeReader, MeasuresWithoutChangingTheLayout) {
  HostedScreen plain(VStack({Text("Top"), Text("Measured").padding(10), Text("Bottom")}));
  HostedScreen read(
      VStack({Text("Top"), sizeReader(Text("Measured").padding(10), "m"), Text("Bottom")}));
  // "Bottom" comes after the measured text, so any height added by the reader would push it out of
  // place.
  EXPECT_EQ(read.frameOfText("Measured"), plain.frameOfText("Measured"));
  EXPECT_EQ(read.frameOfText("Bottom"), plain.frameOfText("Bottom"));
}

TEST(SizeReader, SubtreeWithoutReadersDeliversTheEmptyList) {
  std::vector<ReportedSizes> delivered;
  HostedScreen screen(VStack({Text("Nothing measured")})
                          .onPreferenceChange<SizeReaderPreferenceKey>(
                              [&](const ReportedSizes& sizes) { delivered.push_back(sizes); }));
  // One delivery holding an empty list, which is different from no delivery at all.
  EXPECT_EQ(delivered, (std::vector<ReportedSizes>{ReportedSizes{}}));
}

class Growing : public View {
 public:
  explicit Growing(std::vector<ReportedSizes>* delivered) : delivered_(delivered) {}
  AnyView body() const override {
    // The tap closure copies the state handle instead of capturing this, and the copy still
    // changes the value that the body reads. The first tap takes the height from 20 to 30.
    return VStack({sizeReader(Color::red()
                                  .frame(100, height_.get())
                                  .onTapGesture([height = height_] { height.set(height + 10); })
                                  .accessibilityIdentifier("growing"),
                              "growing"),
                   sizeReader(Color::blue().frame(100, 20), "fixed")})
        .onPreferenceChange<SizeReaderPreferenceKey>(
            [delivered = delivered_](const ReportedSizes& sizes) { delivered->push_back(sizes); });
  }

 private:
  std::vector<ReportedSizes>* delivered_;
  State<CGFloat> height_{this, 20};
};

TEST(SizeReader, DeliversTheWholeListAgainOnlyWhenASizeChanges) {
  std::vector<ReportedSizes> delivered;
  HostedScreen screen{Growing(&delivered)};
  ASSERT_EQ(delivered.size(), 1u);
  // Forces a layout pass in which no size changes, so no second list may arrive.
  screen.host->setNeedsLayout();
  screen.settle();
  EXPECT_EQ(delivered.size(), 1u);

  screen.tap(DeclarativeTesting::findIdentifier(*screen.host, "growing"));
  ASSERT_EQ(delivered.size(), 2u);
  // The list comes whole: the unchanged "fixed" entry is delivered again beside the one that grew.
  EXPECT_EQ(delivered[1], (ReportedSizes{{"growing", {100, 30}}, {"fixed", {100, 20}}}));
}

TEST(SizeReader, CalendarAndDashboardReadersPublishBareSizesUnderTheirOwnKeys) {
  std::vector<CGSize> calendar;
  std::vector<CGSize> dashboard;
  // Starts with an entry so that an empty list at the end proves the callback ran and that neither
  // of the other two readers added to this key.
  ReportedSizes tagged{{"untouched", {}}};
  HostedScreen screen(VStack({calendarSizeReader(Color::red().frame(30, 10)),
                              dashboardSizeReader(Color::red().frame(40, 20)),
                              calendarSizeReader(Color::red().frame(50, 30))})
                          .onPreferenceChange<CalendarSizeReaderPreferenceKey>(
                              [&](const std::vector<CGSize>& sizes) { calendar = sizes; })
                          .onPreferenceChange<DashboardSizeReaderPreferenceKey>(
                              [&](const std::vector<CGSize>& sizes) { dashboard = sizes; })
                          .onPreferenceChange<SizeReaderPreferenceKey>(
                              [&](const ReportedSizes& sizes) { tagged = sizes; }));
  // The dashboard reader between the two calendar readers leaves no gap or entry in their list.
  EXPECT_EQ(calendar, (std::vector<CGSize>{{30, 10}, {50, 30}}));
  EXPECT_EQ(dashboard, (std::vector<CGSize>{{40, 20}}));
  EXPECT_TRUE(tagged.empty());
}

}  // namespace
