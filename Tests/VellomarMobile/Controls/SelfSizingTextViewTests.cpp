#include <gtest/gtest.h>

#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"
#include "VellomarMobile/Controls/UIKit/SelfSizingTextView.h"

namespace {

class SelfSizingTextViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    window->addSubview(view);
    NSLayoutConstraint::activate({
        view->topAnchor().constraintEqualTo(window->topAnchor(), 100),
        view->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
        view->widthAnchor().constraintEqualToConstant(200),
    });
    window->layoutIfNeeded();
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<SelfSizingTextView> view =
      fluent(std::make_shared<SelfSizingTextView>()).prepareforConstraints();
  std::vector<std::optional<std::string>> reported;
  std::shared_ptr<SelfSizingTextViewDelegate> delegate =
      std::make_shared<SelfSizingTextViewDelegate>(
          [this](const std::optional<std::string>& text) { reported.push_back(text); });
};

TEST_F(SelfSizingTextViewTest, NewViewShowsThePreLayoutPlaceholder) {
  EXPECT_EQ(view->placeholder(), "DUMMY");
  EXPECT_EQ(view->placeholderLabel()->alpha(), 1);
  EXPECT_EQ(view->subviews().front(), view->placeholderLabel());
  fluent(view).withPlaceholder("Task").withPlaceholderColor(UIColor::red());
  EXPECT_EQ(view->attributedPlaceholder()->string(), "Task");
}

TEST_F(SelfSizingTextViewTest, TypingAndUpdatesKeepThePlaceholderInStepAndReport) {
  view->setDelegate(delegate);
  view->becomeFirstResponder();
  view->insertText("a");
  EXPECT_EQ(view->placeholderLabel()->alpha(), 0);
  view->deleteBackward();
  EXPECT_EQ(view->placeholderLabel()->alpha(), 1);
  view->updateText("From code");
  EXPECT_EQ(view->placeholderLabel()->alpha(), 0);
  view->updateText(std::nullopt);
  EXPECT_EQ(view->text(), "");
  EXPECT_EQ(reported, (std::vector<std::optional<std::string>>{"a", "", "From code", ""}));
}

TEST_F(SelfSizingTextViewTest, WithoutDelegateUpdatesChangeOnlyTheText) {
  view->updateText("Text");
  EXPECT_EQ(view->text(), "Text");
  EXPECT_EQ(view->placeholderLabel()->alpha(), 1);
}

TEST_F(SelfSizingTextViewTest, GrowsLineByLine) {
  view->updateText("One");
  window->layoutIfNeeded();
  const CGFloat one = view->frame().height();
  view->updateText("One\nTwo");
  window->layoutIfNeeded();
  const CGFloat two = view->frame().height();
  view->updateText("One\nTwo\nThree");
  window->layoutIfNeeded();
  EXPECT_GT(two, one);
  EXPECT_NEAR(view->frame().height() - two, two - one, 0.5);
}

}  // namespace
