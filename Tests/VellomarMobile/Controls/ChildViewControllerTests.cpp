/*
 * Checks how a child controller is attached to a parent and taken off again, how a search by type
 * treats subclasses, and how a screen built around a custom view loads that view. The first two
 * tests work on bare controllers. The last goes through the factory helpers, since the view comes
 * from createView, which a subclass can override.
 */
#include <gtest/gtest.h>

#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Application/ViewModel/BaseViewModel.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Controls/UIKit/ChildViewControllers.h"

namespace {

class Special : public UIViewController {};
class MoreSpecial : public Special {};

TEST(ChildControllers, EmbedAttachesOnTopAndDetachUndoesIt) {
  auto parent = std::make_shared<UIViewController>();
  // An older subview is there first, so finding the child's view at back() shows that it went
  // above existing content.
  parent->view()->addSubview(std::make_shared<UIView>());
  auto child = std::make_shared<UIViewController>();
  auto view = embed(child, *parent);
  EXPECT_EQ(parent->children().back(), child);
  EXPECT_EQ(parent->view()->subviews().back(), view);
  EXPECT_EQ(view, child->view());
  EXPECT_EQ(view->backgroundColor(), UIColor::clear());
  EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());

  detachFromParent(*child);
  EXPECT_TRUE(parent->children().empty());
  EXPECT_EQ(view->superview(), nullptr);
  EXPECT_EQ(child->parent(), nullptr);
}

TEST(ChildControllers, ChildTypeMustMatchExactly) {
  UIViewController parent;
  EXPECT_FALSE(hasChildViewController<Special>(parent));
  // The child is a MoreSpecial, which is also a Special: a dynamic cast would find it for both
  // types, an exact comparison for one.
  asChild(std::make_shared<MoreSpecial>(), parent);
  EXPECT_FALSE(hasChildViewController<Special>(parent));
  EXPECT_TRUE(hasChildViewController<MoreSpecial>(parent));
}

TEST(ChildControllers, CustomViewScreenLoadsItsFactoryView) {
  auto plain = makeViewController<BindableCustomViewController<UIView, PresentingViewModel>>(
      makeViewModel<PresentingViewModel>());
  EXPECT_EQ(plain->customView(), plain->view());

  class LabelScreen : public BindableCustomViewController<UILabel, PresentingViewModel> {
   public:
    using BindableCustomViewController::BindableCustomViewController;
    // The text marks this label, so the check below fails if the screen made its own.
    std::shared_ptr<UILabel> createView() override {
      auto label = std::make_shared<UILabel>();
      label->setText("custom");
      return label;
    }
  };
  auto screen = makeViewController<LabelScreen>(makeViewModel<PresentingViewModel>());
  EXPECT_EQ(screen->customView()->text(), "custom");
}

}  // namespace
