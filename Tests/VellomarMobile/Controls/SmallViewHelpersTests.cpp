#include <gtest/gtest.h>

#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/UIKit/ScrollableStackView.h"

namespace {

std::size_t activeConstraintCount(const UIView& view) {
  std::size_t count = 0;
  for (const auto& c : view.constraints()) count += c->isActive();
  return count;
}

TEST(ScrollableStack, SetsUpItsConstraintsOnceAndKeepsRemovedViewsAsHiddenSubviews) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto row = std::make_shared<ScrollableStackView>(CGRect{0, 0, 390, 64});
  auto chip = std::make_shared<UIView>();
  row->add(chip);
  window->addSubview(row);
  window->layoutIfNeeded();
  const auto constraints = activeConstraintCount(*row);
  row->removeFromSuperview();
  window->addSubview(row);
  row->setNeedsUpdateConstraints();
  window->layoutIfNeeded();
  EXPECT_EQ(activeConstraintCount(*row), constraints);

  auto stack = UITesting::findView<UIStackView>(row);
  ASSERT_TRUE(stack);
  row->remove(chip);
  EXPECT_TRUE(chip->isHidden());
  EXPECT_TRUE(stack->arrangedSubviews().empty());
  EXPECT_EQ(chip->superview(), stack.get());
}

TEST(TouchTransparent, EmptyAreaPassesTouchesBelowAndSubviewsKeepThem) {
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto below = std::make_shared<UIButton>(CGRect{0, 0, 390, 844});
  auto overlay = std::make_shared<TouchTransparentView>(CGRect{0, 0, 390, 844});
  auto button = std::make_shared<UIButton>(CGRect{10, 10, 50, 50});
  overlay->addSubview(button);
  window->addSubview(below);
  window->addSubview(overlay);
  EXPECT_EQ(UITesting::tap(*window, {200, 400}), below);
  EXPECT_EQ(UITesting::tap(*window, {20, 20}), button);
}

TEST(SmallViewHelpers, OneColourImageKeepsTransparency) {
  auto image = imageFromColor(UIColor(1, 0, 0, 0.5));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), (CGSize{1, 1}));
  auto pixel = image->pixel(0, 0);
  EXPECT_EQ(pixel.a, 128);
  EXPECT_GT(pixel.r, 250);
}

TEST(SmallViewHelpers, TruncationComparesOneLineWidthWithTheLines) {
  auto label = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
  EXPECT_FALSE(isTruncated(*label));
  label->setAttributedText(NSAttributedString("A fairly long line of text that runs on"));
  const CGFloat width = label->attributedText()->size().width;
  label->setBounds({0, 0, width / 3, 20});
  EXPECT_FALSE(isTruncated(*label, 3));
  EXPECT_TRUE(isTruncated(*label, 2));
}

}  // namespace
