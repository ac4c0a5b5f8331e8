/*
 * Binds SelectorItemCell to a SelectorItemViewModel in a window and checks which lines it shows,
 * whether they fit the row, and how the selection control behaves. Text and enabled changes on the
 * row are read only after the main run loop has been drained, while a selection change is expected
 * at once. Taps leave the cell through its delegate as item ids, which Picks collects. The fixture
 * keeps the newest row, so a test can change it after binding.
 */
#include <gtest/gtest.h>

#include "AvatarTestRoot.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/UIKit/SelectorItemCell.h"

namespace {

struct Picks : SelectorItemCellDelegate {
  std::vector<std::optional<std::int64_t>> selected;
  void didSelectItem(std::optional<std::int64_t> id) override { selected.push_back(id); }
};

class SelectorItemCellTest : public ::testing::Test {
 protected:
  void TearDown() override { root->tearDown(); }

  // A bound cell for the item in a 390-point-wide window.
  std::shared_ptr<SelectorItemCell> bound(const SelectableItem& item, SelectorItemType type) {
    // Each call replaces the row of the call before, so changes made through row reach only the
    // cell bound last.
    row = std::make_shared<SelectorItemViewModel>(root, item, type);
    auto cell = std::make_shared<SelectorItemCell>();
    cell->delegate = picks;
    // Applies the row's configuration to the cell directly, with no table view around it.
    row->configuration().configuration(*cell, nullptr);
    cell->setFrame({0, 100, 390, 96});
    window->addSubview(cell);
    window->layoutIfNeeded();
    return cell;
  }
  // Lists the texts in the fixed order name, role, location, contact, tag, leaving out hidden
  // labels. A shown label without text gives an empty string, so it still counts as a line.
  static std::vector<std::string> visibleLines(const SelectorItemCell& cell) {
    std::vector<std::string> lines;
    for (const auto& label : {cell.nameLabel(), cell.roleLabel(), cell.locationLabel(),
                              cell.contactLabel(), cell.primaryLabel()}) {
      if (!label->isHidden()) lines.push_back(label->text().value_or(""));
    }
    return lines;
  }

  std::shared_ptr<AvatarTestRoot> root = std::make_shared<AvatarTestRoot>();
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<Picks> picks = std::make_shared<Picks>();
  std::shared_ptr<SelectorItemViewModel> row;
};

const SelectableItem kAda{.id = 7,
                          .name = "Ada Lovelace",
                          .initials = "AL",
                          .role = "Analyst",
                          .location = "London",
                          .contactName = "Charles"};

TEST_F(SelectorItemCellTest, ADisabledRowShowsTheNameItsFirstLineAndTheUpperCaseTag) {
  struct Case {
    const char* name;
    SelectableItem item;
    std::vector<std::string> lines;
  };
  // The item is taken by value, so kAda stays unchanged for the other cases. An emptied text
  // stands for a missing line.
  auto without = [](SelectableItem item, bool role, bool location) {
    item.isEnabled = false;
    if (!role) item.role = "";
    if (!location) item.location = "";
    return item;
  };
  // A disabled row has room for one detail line, the first that is not empty among role, location
  // and contact. Without a role that is "London", and without role and location it is "Charles".
  const Case cases[] = {
      {"all lines", without(kAda, true, true), {"Ada Lovelace", "Analyst", "PRIMARY RECORD"}},
      {"no role", without(kAda, false, true), {"Ada Lovelace", "London", "PRIMARY RECORD"}},
      {"contact only", without(kAda, false, false), {"Ada Lovelace", "Charles", "PRIMARY RECORD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = bound(c.item, SelectorItemType::multiple);
    // Lets the row's pending updates reach the labels before they are read.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(visibleLines(*cell), c.lines);
    EXPECT_FALSE(cell->checkButtonView()->isEnabled());
    EXPECT_EQ(cell->checkButtonView()->tintColor(), Colors::textDisabled());
    // The window is shared by all cases, so each cell is taken out before the next one is added.
    cell->removeFromSuperview();
  }
}

TEST_F(SelectorItemCellTest, EveryLineTheRowShowsIsDrawnWholeWithinTheRow) {
  struct Case {
    const char* name;
    SelectableItem item;
    // Counts every visible label, the name and the tag included: the disabled item has all its
    // texts but shows only the name, the role and the tag, which makes 3.
    std::size_t lines;
  };
  // Texts with descenders, whose bottoms a short label cuts off first.
  const SelectableItem full{.id = 1,
                            .name = "Hannah Clarke",
                            .role = "Recruiting Manager",
                            .location = "Sydney",
                            .contactName = "Atlas Digital"};
  auto with = [](SelectableItem item, bool role, bool location, bool contact, bool enabled) {
    if (!role) item.role = "";
    if (!location) item.location = "";
    if (!contact) item.contactName = "";
    item.isEnabled = enabled;
    return item;
  };
  const Case cases[] = {
      {"the name alone", with(full, false, false, false, true), 1},
      {"one further line", with(full, false, false, true, true), 2},
      {"two further lines", with(full, true, false, true, true), 3},
      {"three further lines", full, 4},
      {"disabled, with the tag", with(full, true, true, true, false), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = bound(c.item, SelectorItemType::multiple);
    RunLoop::main().runUntilIdle();
    window->layoutIfNeeded();
    ASSERT_EQ(visibleLines(*cell).size(), c.lines);
    // Carries the bottom edge of the last visible label, so the next one must start at or below
    // it. Hidden labels are skipped and do not move it.
    CGFloat previousBottom = 0;
    for (const auto& label : {cell->nameLabel(), cell->roleLabel(), cell->locationLabel(),
                              cell->contactLabel(), cell->primaryLabel()}) {
      if (label->isHidden()) continue;
      SCOPED_TRACE(label->text().value_or(""));
      // The label's bounds are converted to the cell's coordinates, so labels can be compared with
      // each other and with the row whatever views they sit in.
      const CGRect frame = label->convertTo(label->bounds(), cell.get());
      // Compares the real height with the one the text needs at this width; a shorter label would
      // cut the text off.
      EXPECT_GE(frame.size.height, label->sizeThatFits({frame.size.width, 0}).height);
      EXPECT_FALSE(label->isTextTruncated());
      EXPECT_GE(frame.minY(), previousBottom);
      EXPECT_LE(frame.maxY(), cell->bounds().height());
      previousBottom = frame.maxY();
    }
    // The row keeps its 96 points however many lines it shows, so the lines have to share that
    // height.
    EXPECT_EQ(cell->bounds().height(), 96);
    cell->removeFromSuperview();
  }
}

TEST_F(SelectorItemCellTest, TheControlFollowsTheRowAndReportsTapsWithoutChangingItself) {
  auto cell = bound(kAda, SelectorItemType::single);
  // Role, location and contact person, all under the name and within the row.
  EXPECT_EQ(visibleLines(*cell),
            (std::vector<std::string>{"Ada Lovelace", "Analyst", "London", "Charles"}));
  const CGRect contact =
      cell->contactLabel()->convertTo(cell->contactLabel()->bounds(), cell.get());
  EXPECT_GT(contact.size.height, 0);
  EXPECT_LE(contact.maxY(), 96);
  EXPECT_GE(contact.minY(),
            cell->locationLabel()->convertTo(cell->locationLabel()->bounds(), cell.get()).maxY());
  // An emptied role removes its line and leaves location and contact in place.
  row->role = "";
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(visibleLines(*cell), (std::vector<std::string>{"Ada Lovelace", "London", "Charles"}));
  row->role = "Analyst";
  auto control = cell->radioButtonView();
  // The control is the last view in the content stack and ends at the right edge, with a tap area
  // as tall as the row.
  EXPECT_EQ(cell->contentStackView()->arrangedSubviews().back(), control);
  EXPECT_EQ(control->frame().size, (CGSize{56, 96}));
  EXPECT_EQ(control->frame().maxX(), 390);
  EXPECT_EQ(cell->selectorAvatarView()->initialsView()->text(), "AL");

  // No run loop pass here: the selection must reach the control within the assignment.
  row->isSelected = true;
  EXPECT_TRUE(control->isSelected());  // at once

  UITesting::tap(*control);
  // The tap reports id 7 and leaves the control selected. The control does not toggle itself;
  // whoever receives the id changes the row.
  EXPECT_EQ(picks->selected, (std::vector<std::optional<std::int64_t>>{7}));
  EXPECT_TRUE(control->isSelected());
  UITesting::tap(*cell->nameLabel());  // only the control takes taps
  EXPECT_EQ(picks->selected.size(), 1u);

  row->isEnabled = false;
  // The control has to learn that it is disabled before the tap, or the tap would be tested
  // against the old state.
  RunLoop::main().runUntilIdle();
  UITesting::tap(*control);  // disabled: ignored
  EXPECT_EQ(picks->selected.size(), 1u);
  row->isEnabled = true;
  RunLoop::main().runUntilIdle();
  // Back on: the lines the disabled row hid stay hidden until their texts come again.
  EXPECT_EQ(visibleLines(*cell), (std::vector<std::string>{"Ada Lovelace", "Analyst"}));
  // With two lines left the name must still start near the top of the row, at 16 points or less.
  EXPECT_LE(cell->nameLabel()->frame().minY(), 16);
}

}  // namespace
