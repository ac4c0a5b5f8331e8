#include <gtest/gtest.h>

#include "Platform/Foundation/String.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/Detail/DetailCard.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

std::shared_ptr<UILabel> detailCardValue(const std::string& text) {
  auto label = std::make_shared<UILabel>();
  label->setText(text);
  return label;
}

// Shown on screen: the view and its ancestors are visible.
bool detailCardShows(const std::shared_ptr<UIView>& view) {
  for (const UIView* v = view.get(); v; v = v->superview()) {
    if (v->isHidden()) return false;
  }
  return true;
}

TEST(DetailCard, MakesEachRowInItsStyleAndHidesTheRowsDescribedHidden) {
  int taps = 0;
  auto tapped = UIAction::make([&](UIAction&) { ++taps; });
  auto date = detailCardValue("9 March");
  auto time = detailCardValue("9:30 PM");
  auto priority = detailCardValue("High");
  auto record = detailCardValue("Quantum Ledger");
  const auto card = makeDetailCard(
      {"taskdetailview-details-title",
       {{"taskdetailview-date-title", date},
        {"taskdetailview-time-title", time, true},
        {"taskdetailview-priority-title", priority, false, DetailRowStyle::field, tapped},
        {"", record, false, DetailRowStyle::value}}});
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  window->makeKeyAndVisible();
  window->addSubview(card.section);
  card.section->setFrame({0, 0, 390, 400});
  window->layoutIfNeeded();

  ASSERT_EQ(card.rows.size(), 4u);
  EXPECT_EQ(card.section->items(), card.rows);
  // The title in capitals above the card; each title beside or above its value.
  EXPECT_FALSE(UITesting::findViewsWithText(
                   window, uppercased(Translatable::localized("taskdetailview-details-title")))
                   .empty());
  EXPECT_FALSE(
      UITesting::findViewsWithText(window, Translatable::localized("taskdetailview-date-title"))
          .empty());
  EXPECT_TRUE(detailCardShows(date));
  EXPECT_FALSE(detailCardShows(time));
  // A value row is the value itself; a field with an action is a button.
  EXPECT_EQ(card.row(3), record);
  auto field = std::dynamic_pointer_cast<UIButton>(card.row(2));
  ASSERT_TRUE(field);
  field->sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(taps, 1);

  // A hidden row shows again through the section.
  card.section->updateItem(card.row(1), false);
  EXPECT_TRUE(detailCardShows(time));
}

}  // namespace
