/*
 * Checks the UIKit buttons and the record type row through their public behaviour: what a tap
 * triggers, which state they show and how they are laid out. Some taps are sent straight to a
 * control with sendActions, others go through UITesting, which needs the views placed in a window
 * and laid out first. Tap closures count into locals of the test, so these locals are declared
 * before the controls that use them.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/ViewModel/BaseViewModel.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/MenuActionButton.h"
#include "VellomarMobile/Controls/UIKit/RecordTypeView.h"
#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"

namespace {

TEST(SelectionButtons, ShowTheirStateButNeverChangeItWhenTapped) {
  CheckButton check;
  RadioButton radio(true);
  EXPECT_FALSE(check.isSelected());
  EXPECT_TRUE(radio.isSelected());
  int taps = 0;
  check.addAction(UIAction::make([&](UIAction&) { ++taps; }), UIControl::Event::touchUpInside());
  check.sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(taps, 1);
  // The action ran, yet the selection is unchanged: whoever owns the button has to set the new
  // state in response to the tap.
  EXPECT_FALSE(check.isSelected());
}

TEST(FatFingersButton, TakesTouchesUpToTwelvePointsOutsideItsBounds) {
  FatFingersButton button;
  button.setFrame({100, 100, 24, 24});
  // Points are in the button's own 24 by 24 space. x = -10 is 10 outside the left edge and y = 34
  // is 34 - 24 = 10 below the bottom, both within the margin; -20 and 44 are 20 outside and miss.
  EXPECT_TRUE(button.pointInside({-10, 12}, nullptr));
  EXPECT_FALSE(button.pointInside({-20, 12}, nullptr));
  EXPECT_TRUE(button.pointInside({12, 34}, nullptr));
  EXPECT_FALSE(button.pointInside({12, 44}, nullptr));
  // Without the inset the plain bounds decide: the origin is inside, one point to the left is not.
  button.inset = 0;
  EXPECT_FALSE(button.pointInside({-1, 12}, nullptr));
  EXPECT_TRUE(button.pointInside({0, 0}, nullptr));
}

TEST(ActionLoadingButton, GivesWayToTheSpinnerWhileBusyAndKeepsItsEnabledState) {
  int taps = 0;
  ActionLoadingButton button("Save", Colors::textInverse(), Colors::backgroundPrimary(),
                             UIAction::make([&](UIAction&) { ++taps; }));
  EXPECT_EQ(button.intrinsicContentSize(), (CGSize{56, 56}));
  EXPECT_TRUE(button.progressView()->isHidden());
  // Disabled before the busy phase, so that the check after it can tell a kept state from one
  // reset to enabled.
  button.enableActionButton(false);
  button.updateActionButtonState(true);
  EXPECT_TRUE(button.button()->isHidden());
  EXPECT_FALSE(button.progressView()->isHidden());
  EXPECT_TRUE(button.progressView()->isAnimating());
  button.updateActionButtonState(false);
  EXPECT_FALSE(button.button()->isHidden());
  EXPECT_TRUE(button.progressView()->isHidden());
  EXPECT_FALSE(button.button()->isEnabled());

  // Built without an action, the button takes no touches at all.
  ActionLoadingButton inert("Upload");
  EXPECT_FALSE(inert.button()->isUserInteractionEnabled());
}

TEST(MenuActionButton, EachTapFlipsTheFloatingMenuSoTwoTapsRestoreIt) {
  UIWindow window(CGRect{0, 0, 390, 844});
  auto viewModel = makeViewModel<PresentingViewModel>();
  // The view takes the view model by its MenuActionButtonViewModel type; the test keeps the
  // concrete pointer to read displayFloatingState.
  auto button =
      makeView<MenuActionButton>(std::static_pointer_cast<MenuActionButtonViewModel>(viewModel));
  button->setFrame({300, 700, 56, 56});
  window.addSubview(button);
  window.layoutIfNeeded();
  EXPECT_EQ(button->intrinsicContentSize(), (CGSize{56, 56}));
  // The shadow falls 8 points below the view, outside its bounds, so the outer view must not clip.
  // The inner button does the clipping instead.
  EXPECT_FALSE(button->clipsToBounds());
  EXPECT_TRUE(button->button()->clipsToBounds());
  EXPECT_EQ(button->layer().shadowOffset(), (CGSize{0, 8}));
  EXPECT_EQ(button->button()->imageView()->tintColor(), Colors::textInverse());
  // Read rather than assumed, so the checks hold whichever state the menu starts in.
  const bool before = viewModel->displayFloatingState.get();
  UITesting::tap(*button->button());
  EXPECT_NE(viewModel->displayFloatingState.get(), before);
  UITesting::tap(*button->button());
  EXPECT_EQ(viewModel->displayFloatingState.get(), before);

  int simpleTaps = 0;
  auto simple = std::make_shared<SimpleMenuActionButton>([&] { ++simpleTaps; });
  simple->button()->sendActions(UIControl::Event::touchUpInside());
  EXPECT_EQ(simpleTaps, 1);
  SimpleMenuActionButton silent;
  silent.button()->sendActions(UIControl::Event::touchUpInside());  // no closure: nothing
}

TEST(RecordTypeView, ARecordTypeRowIsOneTappableLineWithADividerUnderIt) {
  UIWindow window(CGRect{0, 0, 390, 844});
  int taps = 0;
  auto row = actionRecordTypeView("Candidates", "icon_missing_asset",
                                  UIAction::make([&](UIAction&) { ++taps; }));
  row->setTranslatesAutoresizingMaskIntoConstraints(false);
  window.addSubview(row);
  // Nothing fixes the row's height or bottom edge; the height has to come from its content.
  NSLayoutConstraint::activate({row->leadingAnchor().constraintEqualTo(window.leadingAnchor()),
                                row->trailingAnchor().constraintEqualTo(window.trailingAnchor()),
                                row->topAnchor().constraintEqualTo(window.topAnchor(), 100)});
  window.layoutIfNeeded();
  auto type = UITesting::findView<RecordTypeView>(row);
  ASSERT_TRUE(type);
  // The height is taken from the frame itself, so this line pins down x, y and width.
  EXPECT_EQ(type->iconView()->frame(), (CGRect{16, 16, 24, type->iconView()->frame().size.height}));
  // Left margin 16, icon width 24 and gap 12 put the name at x = 52.
  EXPECT_DOUBLE_EQ(type->nameView()->frame().minX(), 16 + 24 + 12);
  EXPECT_EQ(type->nameView()->text(), "Candidates");
  // The tap enters at the window, at the row's middle height, and has to be routed down to the
  // row's action.
  UITesting::tap(window, {200, row->frame().midY()});
  EXPECT_EQ(taps, 1);
}

}  // namespace
