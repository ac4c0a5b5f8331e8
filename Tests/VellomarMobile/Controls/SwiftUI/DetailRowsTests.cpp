// The declarative detail rows: what each shows for a value, an empty value
// and a long one, and which taps reach their actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HostedControl.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailWrappingCellView.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

const std::string kLong =
    "Flat 12, The Old Mill Buildings, 140 Canal Side Industrial Estate Road, Little Hampton "
    "upon Thames, West Sussex, BN17 5AB, United Kingdom, Europe, the World";

// The widest frame among the nodes showing the text (a text measured
// behind another, or taken out of the layout, shows too, hidden).
CGRect shownFrame(HostedControl& hosted, const std::string& text) {
  CGRect best = CGRect::null();
  for (const auto& node : DeclarativeTesting::findTexts(*hosted.host, text)) {
    const CGRect frame = node->globalFrame();
    if (best.isNull() || frame.width() > best.width()) best = frame;
  }
  return best;
}

TEST(DetailRows, TapsReachTheActionOnlyOverAValue) {
  int taps = 0;
  const auto count = [&taps] { ++taps; };
  struct Case {
    AnyView row;
    std::string tapText;
    int expected;
  };
  const std::string view = Translatable::localized("detailcellview-view-title");
  const std::vector<Case> cases = {
      {DetailTextCellView("Video", view, "", false, count), "Video", 1},
      {DetailTextCellView("Company", "", "No company", false, count), "No company", 0},
      {DetailActiveCellView("E-mail", "ann@example.com", "", false, count), "ann@example.com", 1},
      {DetailActiveCellView("E-mail", "ann@example.com", "", false, count), "E-mail", 0},
      {DetailActiveCellView("Fax", "", "No fax", false, count), "No fax", 0},
      {DetailCustomFieldCellView("Site", "www.x.com", true, false, count), "www.x.com", 1},
      {DetailCustomFieldCellView("Site", "plain", false, false, count), "plain", 1},
      {DetailCustomFieldCellView("Site", "plain", false, false, count), "Site", 0},
      {DetailWrappingCellView("Address", "12 Park Row", "", true, false, count), "12 Park Row", 1},
      {DetailWrappingCellView("Comments", "", "None", false, false, count), "None", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tapText);
    taps = 0;
    HostedControl hosted(VStack({.spacing = 0}, {c.row, Spacer()}));
    auto node = hosted.text(c.tapText);
    ASSERT_NE(node, nullptr);
    hosted.tap(node);
    EXPECT_EQ(taps, c.expected);
  }
}

TEST(DetailRows, ValuesShowTheirPlaceholdersLineLimitsAndRules) {
  HostedControl hosted(VStack(
      {.spacing = 0},
      {DetailItemCellView("Salary", "", "No salary"), DetailItemCellView("Notice", kLong),
       DetailCustomFieldCellView("Nothing", ""), DetailItemCellView("Name", "Bo"), Spacer()}));
  EXPECT_NE(hosted.text("No salary"), nullptr);
  // Three lines of the value at most.
  const CGRect notice = hosted.frameOfText(kLong);
  EXPECT_GT(notice.height(), 40);
  EXPECT_LT(notice.height(), 70);
}

TEST(DetailRows, ARowsRuleSitsItsPaddingUnderItAndARemovedRuleLeavesNoBand) {
  const std::vector<AnyView> rows{DetailItemCellView("Salary", "40,000"),
                                  DetailItemCellView("Notice", "Four weeks", "", true),
                                  DetailItemCellView("Name", "Bo")};
  const std::vector<std::pair<const char*, AnyView>> lists{
      {"stack", VStack({.spacing = 0}, {VStack({.spacing = 0}, rows), Spacer()})},
      {"lazy stack", ScrollView(LazyVStack({.spacing = 0}, rows))}};
  for (const auto& [kind, list] : lists) {
    SCOPED_TRACE(kind);
    HostedControl hosted(list);
    // A row's texts lie between its vertical padding (12 points each side).
    auto texts = [&](const std::string& title, const std::string& value) {
      return hosted.frameOfText(title).unionWith(hosted.frameOfText(value));
    };
    const CGRect salary = texts("Salary", "40,000");
    const CGRect notice = texts("Notice", "Four weeks");
    const CGRect name = texts("Name", "Bo");
    // The next row starts under the padding and the 1-point rule.
    EXPECT_DOUBLE_EQ(notice.minY() - 12, salary.maxY() + 12 + 1);
    // A row without its rule ends at its padding.
    EXPECT_DOUBLE_EQ(name.minY() - 12, notice.maxY() + 12);
  }
}

TEST(DetailRows, AWrappingRowMovesAValueTooLongForThreeLinesBelowItsTitle) {
  HostedControl hosted(VStack({.spacing = 0}, {DetailWrappingCellView("Address", kLong + kLong),
                                               DetailWrappingCellView("Town", "Leeds"), Spacer()}));
  hosted.settle();
  const CGRect title = hosted.frameOfText("Address");
  const CGRect value = shownFrame(hosted, kLong + kLong);
  EXPECT_NEAR(value.minY(), title.maxY() + 12, 1.5);
  EXPECT_NEAR(value.minX(), 16, 0.5);
  EXPECT_GT(value.height(), 80);
  // A short value stays beside its title.
  const CGRect town = hosted.frameOfText("Town");
  const CGRect leeds = shownFrame(hosted, "Leeds");
  EXPECT_NEAR(leeds.midY(), town.midY(), 1);
  EXPECT_NEAR(leeds.maxX(), 390 - 16, 0.5);
}

TEST(DetailRows, ATruncatingTextTellsOnlyWhatBothItsSizesSay) {
  // Told before both sizes were measured, a short value was first "cut"
  // and then not, and its row laid out twice.
  for (const auto& [text, cut] :
       std::vector<std::pair<std::string, bool>>{{"Leeds", false}, {kLong + kLong, true}}) {
    SCOPED_TRACE(cut);
    std::vector<bool> told;
    HostedControl hosted(VStack(
        {.spacing = 0},
        {TruncatingTextView(AnyView(Text(text)), [&told](bool value) { told.push_back(value); }),
         Spacer()}));
    hosted.settle();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(std::count(told.begin(), told.end(), !cut), 0);
  }
}

}  // namespace
