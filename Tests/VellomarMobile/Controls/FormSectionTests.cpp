/*
 * Checks how a form section keeps its rows and dividers in step while items are hidden, added and
 * removed. The helper rows() turns the section into a short string, one character per row, and the
 * tests compare that string after each change. The rule behind the strings is that every visible
 * row but the last visible one shows a divider.
 */
#include <gtest/gtest.h>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/UIKit/FormSection.h"

namespace {

std::vector<std::shared_ptr<UIView>> views(int count) {
  std::vector<std::shared_ptr<UIView>> result;
  for (int i = 0; i < count; ++i) result.push_back(std::make_shared<UILabel>());
  return result;
}

// Per row: hidden row ('-'), else whether its divider shows ('d') or not ('.').
std::string rows(const FormSection& section) {
  std::string shape;
  for (const auto& row : section.sectionContainer()->arrangedSubviews()) {
    auto stack = std::dynamic_pointer_cast<UIStackView>(row);
    if (row->isHidden()) {
      shape += '-';
    } else {
      shape += stack->arrangedSubviews().back()->isHidden() ? '.' : 'd';
    }
  }
  // Counts all subviews, not just the arranged ones, so a removed row left behind in the container
  // is caught.
  EXPECT_EQ(section.sectionContainer()->subviews().size(), section.items().size());
  return shape;
}

TEST(FormSection, TitleAndDividersUnderAllButTheLastRow) {
  FormSection untitled("", views(3));
  EXPECT_TRUE(untitled.arrangedSubviews().front()->isHidden());
  EXPECT_EQ(rows(untitled), "dd.");

  FormSection titled("Details", {});
  auto title = std::dynamic_pointer_cast<UILabel>(titled.arrangedSubviews().front());
  EXPECT_EQ(title->text(), "DETAILS");
  EXPECT_FALSE(title->isHidden());
  EXPECT_EQ(rows(titled), "");
}

TEST(FormSection, HidingRowsMovesTheClosingDivider) {
  auto items = views(3);
  FormSection section("Task", items);
  section.updateItem(items[2], true);
  // With the third row hidden the second becomes the last visible one and loses its divider.
  EXPECT_EQ(rows(section), "d.-");
  section.updateItem(items[2], false);
  EXPECT_EQ(rows(section), "dd.");
  // A view that is not in the section is ignored.
  section.updateItem(std::make_shared<UIView>(), true);
  EXPECT_EQ(rows(section), "dd.");
}

TEST(FormSection, AddingAndRemovingRebuildAllRows) {
  auto items = views(2);
  FormSection section("Records", items);
  section.updateItem(items[0], true);
  section.addItem(std::make_shared<UIView>());
  // The first row was hidden but shows again: adding an item rebuilds the rows, and the hidden
  // state is lost.
  EXPECT_EQ(rows(section), "dd.");
  section.addItem(std::make_shared<UIView>());
  section.removeViewSelectedItem();
  // Everything after the first item goes, here three of four; with one item left a further call
  // changes nothing.
  EXPECT_EQ(section.items(), std::vector<std::shared_ptr<UIView>>{items[0]});
  EXPECT_EQ(rows(section), ".");
  section.removeViewSelectedItem();
  EXPECT_EQ(rows(section), ".");
}

TEST(FormSection, ItemSitsPaddedInItsRow) {
  auto item = std::make_shared<UIView>();
  auto section = std::make_shared<FormSection>("", std::vector<std::shared_ptr<UIView>>{item});
  item->setTranslatesAutoresizingMaskIntoConstraints(false);
  NSLayoutConstraint::activate({item->heightAnchor().constraintEqualToConstant(20)});
  section->setFrame({0, 0, 300, 53});
  section->layoutIfNeeded();
  // The padding is 16 points, so the width is 300 - 2 * 16 = 268; the hidden title takes no
  // height, which leaves y at 16.
  EXPECT_EQ(item->frame(), (CGRect{16, 16, 268, 20}));
}

}  // namespace
