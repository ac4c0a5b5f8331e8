/*
 * Builds a bottom sheet and presents it in two stages. show() lays out the views and puts up a
 * clear full-screen presenter without animation; once that has appeared, it dims itself and slides
 * the sheet in over it. Closing runs the other way: the sheet slides out while the dimming fades,
 * then the presenter goes, then the tapped row's action runs. Rows have to be added before show(),
 * since the row views are built there.
 */
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/MenuImageActionSheet.h"

#include <utility>

#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UITapGestureRecognizer.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Foundation/Translatable.h"

MenuImageActionSheet::MenuImageActionSheet()
    : containerView_(std::make_shared<UIView>()),
      cancelButton_(std::make_shared<UIButton>(UIButton::ButtonType::custom)),
      stackView_(fluent(std::make_shared<UIStackView>())
                     .withAxis(UIStackView::Axis::vertical)
                     .withDistribution(UIStackView::Distribution::fill)
                     .withAlignment(UIStackView::Alignment::fill)
                     .withSpacing(Sizes::spacingXS)
                     .prepareforConstraints()) {
  const auto& root = view();
  root->setBackgroundColor(UIColor::clear());
  containerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  root->addSubview(containerView_);
  auto tap = std::make_shared<UITapGestureRecognizer>();
  // The recogniser belongs to this controller's view, so it never outlives
  // the controller.
  tap->addAction([this](UIGestureRecognizer&) { cancelAction(); });
  root->addGestureRecognizer(tap);
  // No top or height is set here. The height comes from the chain added in show(): container top
  // to panel, panel to cancel button, cancel button to container bottom.
  NSLayoutConstraint::activate({
      containerView_->leftAnchor().constraintEqualTo(root->leftAnchor()),
      containerView_->rightAnchor().constraintEqualTo(root->rightAnchor()),
      containerView_->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -Sizes::spacingML),
  });
}

MenuImageActionSheet::MenuImageActionSheet(std::optional<std::string> title)
    : MenuImageActionSheet() {
  alertTitle_ = std::move(title);
}

void MenuImageActionSheet::add(MenuAlertAction action) {
  actions_.push_back(std::make_shared<MenuAlertAction>(std::move(action)));
}

void MenuImageActionSheet::add(std::shared_ptr<MenuAlertAction> action) {
  // Null rows are dropped here, so addAction can dereference what it gets.
  if (action) actions_.push_back(std::move(action));
}

// The sheet has to be owned by a shared_ptr already, because the presenter takes shared ownership
// through shared_from_this().
void MenuImageActionSheet::show() {
  // Comes before presenting, so the views are complete when the presenter brings the sheet up.
  configureView();
  auto presenter = std::make_shared<MenuActionSheetViewController>(
      std::static_pointer_cast<MenuImageActionSheet>(shared_from_this()));
  presenter->setModalTransitionStyle(UIModalTransitionStyle::crossDissolve);
  // Over full screen keeps the screen below in view, so the presenter can dim it instead of
  // replacing it.
  presenter->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
  const auto windows = UIApplication::shared()->windows();
  if (!windows.empty() && windows.front()->rootViewController()) {
    windows.front()->rootViewController()->present(presenter, false);
  }
  // With no root view controller to present from, the local pointer is the last owner, so
  // presenterView_ expires when this returns.
  presenterView_ = presenter;
}

void MenuImageActionSheet::configureView() {
  // Goes first: the panel's bottom is constrained to the cancel button's top, and both views need
  // a common ancestor when that constraint is activated.
  addCancelButton();
  addActionsBackgroundView();
  if (alertTitle_ && !alertTitle_->empty()) addActionSheetInfo();
  addActions();
}

void MenuImageActionSheet::addCancelButton() {
  fluent(cancelButton_)
      .withTitleFont(Fonts::actionSheetCancel())
      .prepareforConstraints()
      .withCornerRadius(Sizes::radiusSL)
      .withClipping(true)
      .withTitle(Translatable::localized("general-cancel"), UIControl::State::normal())
      .withTitleColor(UIColor::systemBlue(), UIControl::State::normal())
      .withAction([this](UIControl*) { cancelAction(); });
  cancelButton_->setBackgroundColor(Colors::actionSheetBackground());
  containerView_->addSubview(cancelButton_);
  NSLayoutConstraint::activate({
      cancelButton_->heightAnchor().constraintEqualToConstant(Sizes::actionSheetCancelHeight),
      cancelButton_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor(),
                                                       Sizes::spacingSS),
      cancelButton_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor(),
                                                        -Sizes::spacingSS),
      cancelButton_->bottomAnchor().constraintEqualTo(containerView_->bottomAnchor(),
                                                      -Sizes::spacingSS),
  });
}

void MenuImageActionSheet::addActionsBackgroundView() {
  auto panel = fluent(std::make_shared<UIView>())
                   .prepareforConstraints()
                   .withClipping(true)
                   .withCornerRadius(Sizes::radiusSL)
                   .get();
  panel->setBackgroundColor(Colors::actionSheetBackground());
  containerView_->addSubview(panel);
  NSLayoutConstraint::activate({
      panel->topAnchor().constraintEqualTo(containerView_->topAnchor()),
      panel->leftAnchor().constraintEqualTo(containerView_->leftAnchor(), Sizes::spacingSS),
      panel->rightAnchor().constraintEqualTo(containerView_->rightAnchor(), -Sizes::spacingSS),
      panel->bottomAnchor().constraintEqualTo(cancelButton_->topAnchor(), -Sizes::spacingSS),
  });
  panel->addSubview(stackView_);
  // The gap at the bottom keeps the last row off the panel's rounded edge; the other three sides
  // are flush, so separators run the full width.
  NSLayoutConstraint::activate({
      stackView_->topAnchor().constraintEqualTo(panel->topAnchor()),
      stackView_->leftAnchor().constraintEqualTo(panel->leftAnchor()),
      stackView_->rightAnchor().constraintEqualTo(panel->rightAnchor()),
      stackView_->bottomAnchor().constraintEqualTo(panel->bottomAnchor(), -Sizes::spacingSS),
  });
}

// Zero lines means no limit, so a long title wraps and makes the panel taller.
std::shared_ptr<UILabel> MenuImageActionSheet::getLabel() const {
  return fluent(std::make_shared<UILabel>())
      .withMaxLines(0)
      .prepareforConstraints()
      .withTextAlignment(NSTextAlignment::center)
      .withTextColor(Colors::textSecondary());
}

void MenuImageActionSheet::addActionSheetInfo() {
  // The stack stretches its arranged views from side to side, so the label sits in a plain area
  // that supplies the margins around it.
  auto area = fluent(std::make_shared<UIView>()).prepareforConstraints().get();
  stackView_->addArrangedSubview(area);
  NSLayoutConstraint::activate({
      area->leadingAnchor().constraintEqualTo(stackView_->leadingAnchor()),
      area->trailingAnchor().constraintEqualTo(stackView_->trailingAnchor()),
  });
  auto label = getLabel();
  area->addSubview(label);
  label->setText(alertTitle_);
  label->setFont(Fonts::actionSheetTitle());
  NSLayoutConstraint::activate({
      label->topAnchor().constraintEqualTo(area->topAnchor(), Sizes::spacingS),
      label->leftAnchor().constraintEqualTo(area->leftAnchor(), Sizes::spacingM),
      label->rightAnchor().constraintEqualTo(area->rightAnchor(), -Sizes::spacingM),
      label->bottomAnchor().constraintEqualTo(area->bottomAnchor(), -Sizes::spacingXXS),
  });
}

void MenuImageActionSheet::addActions() {
  for (const auto& action : actions_) addAction(action);
}

// Adds a separator and then the row's button. A titled sheet with two rows stacks as title,
// separator, row, separator, row. A row without a title returns before its separator is added, so
// it leaves no stray line.
void MenuImageActionSheet::addAction(const std::shared_ptr<MenuAlertAction>& action) {
  if (!action->title) return;
  addSeparator(*stackView_);
  auto button = fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                    .withTitle(*action->title, UIControl::State::normal())
                    .withTitleColor(Colors::textPrimary(), UIControl::State::normal())
                    .withTitleFont(Fonts::actionSheetText())
                    .withContentHorizontalAlignment(UIControl::ContentHorizontalAlignment::left)
                    .prepareforConstraints()
                    .get();
  // Insets run top, left, bottom, right: this one moves the text away from the icon on its left.
  button->setTitleEdgeInsets({0, Sizes::spacingM, 0, 0});
  // The row holds the sheet weakly: a tap after the sheet is gone does
  // nothing.
  const std::weak_ptr<NSObject> weakSheet = weak_from_this();
  // The sheet owns the button and the button owns this closure, so a strong capture of the sheet
  // would form a cycle. The action is captured by shared pointer and passed on, which keeps it
  // alive until the dismissal has finished.
  fluent(button).withAction([weakSheet, action](UIControl*) {
    auto sheet = std::static_pointer_cast<MenuImageActionSheet>(weakSheet.lock());
    if (!sheet) return;
    sheet->dismissSheet([action] {
      // Calling an empty std::function would throw, so a row without an action stops at closing
      // the sheet.
      if (action->action) action->action();
    });
  });
  button->setImage(action->icon, UIControl::State::normal());
  button->setContentEdgeInsets({0, Sizes::spacingSS, 0, Sizes::spacingSS});
  stackView_->addArrangedSubview(button);
  // The height is fixed here; the width comes from the stack's fill alignment.
  NSLayoutConstraint::activate({
      button->heightAnchor().constraintEqualToConstant(Sizes::actionSheetButtonHeight),
      button->leftAnchor().constraintEqualTo(stackView_->leftAnchor()),
  });
}

// The stack's fill alignment supplies the width, so only the height needs a constraint.
void MenuImageActionSheet::addSeparator(UIStackView& stack) {
  auto separator = fluent(std::make_shared<UIView>()).prepareforConstraints().get();
  separator->setBackgroundColor(Colors::actionSheetSeparator());
  stack.addArrangedSubview(separator);
  separator->heightAnchor()
      .constraintEqualToConstant(Sizes::actionSheetSeparatorHeight)
      ->setActive(true);
}

void MenuImageActionSheet::cancelAction() {
  // The null pointer becomes an empty completion: the sheet closes and no row's action runs.
  dismissSheet(nullptr);
}

// The sheet is dismissed first because it is presented on top of the presenter. The completion is
// handed to the second dismissal, so a row's action can present a screen of its own once both are
// gone.
void MenuImageActionSheet::dismissSheet(std::function<void()> completion) {
  // The closure below keeps this strong pointer, so the presenter lasts until its own dismissal
  // has been requested.
  auto presenter = presenterView_.lock();
  if (presenter) presenter->removeBackground();
  dismiss(true, [presenter, completion = std::move(completion)] {
    if (presenter) presenter->dismiss(false, completion);
  });
}

// Presenting waits for this call because a controller has to be on screen before it can present
// another. The dimming is on this controller's view and shows through the sheet's clear root view,
// so it fades in place while the sheet slides up.
void MenuActionSheetViewController::viewDidAppear(bool animated) {
  UIViewController::viewDidAppear(animated);
  UIView::animate(Durations::defaultDuration,
                  [this] { view()->setBackgroundColor(Colors::actionSheetViewBackground()); });
  // The transition and presentation styles are read when presenting, so they are set before
  // present().
  actionSheet->setModalTransitionStyle(UIModalTransitionStyle::coverVertical);
  actionSheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
  present(actionSheet, true);
}

// Only the colour is animated here. The controller stays up until dismissSheet takes it down
// without animation, by which time its view is meant to be clear.
void MenuActionSheetViewController::removeBackground() {
  UIView::animate(Durations::defaultDuration,
                  [this] { view()->setBackgroundColor(UIColor::clear()); });
}
