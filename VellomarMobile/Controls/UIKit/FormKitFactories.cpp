/*
 * Builds the ready-styled pieces of a form: dividers, spacers, titles, sections, tappable rows and
 * the floating action entry. Larger pieces are put together from smaller ones, such as a row from
 * a title, a vertical stack and a wrapping button. The button is the touch target, so most row
 * content has its interaction turned off to let taps through. The helpers at the top hold the
 * shared wrapper, stack and constraint code. Results are returned as shared pointers, and the
 * caller places them in the view tree.
 */
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"

#include "Platform/Foundation/String.h"
#include "Platform/UI/UIImageView.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/StringComponent.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"
#include "VellomarMobile/Controls/UIKit/RecordTypeView.h"

namespace {

// How far the star of a mandatory field title is raised, passed to withSuperscript in
// entryFieldTitle.
constexpr CGFloat mandatoryStarRaise = 3;

// A custom button that takes touches only when it has an action.
std::shared_ptr<UIButton> tappableWrapper(const std::shared_ptr<UIAction>& onTapped) {
  // With a null action the button ignores touches, and withAction skips the null, so a read-only
  // row needs no separate code path.
  auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
  button->setUserInteractionEnabled(onTapped != nullptr);
  return fluent(button).withAction(onTapped);
}

// Stacks the views from top to bottom in list order, with no gap unless a spacing is given.
std::shared_ptr<UIStackView> verticalStack(const std::vector<std::shared_ptr<UIView>>& views,
                                           CGFloat spacing = 0) {
  return fluent(std::make_shared<UIStackView>())
      .withAxis(UIStackView::Axis::vertical)
      .withSpacing(spacing)
      .withArrangedSubviews(views);
}

// The content at the leading side and the trailing view at the trailing
// side, the content no wider than reaches the trailing view.
void layOutRow(UIButton& button, const std::shared_ptr<UIStackView>& content,
               const std::shared_ptr<UIView>& trailing) {
  // Both views must be in the button before the constraints are activated, since Auto Layout needs
  // a common ancestor for the views it links.
  addConstrainedSubviews(button, {content, trailing});
  // The content's top and bottom pins give the row its height; the trailing view is only centred
  // on it and adds none. The less-than-or-equal limit lets short content keep its own width and
  // leave a gap, while long content stops at the trailing view.
  NSLayoutConstraint::activate({
      content->topAnchor().constraintEqualTo(button.topAnchor()),
      content->leadingAnchor().constraintEqualTo(button.leadingAnchor()),
      content->trailingAnchor().constraintLessThanOrEqualTo(trailing->leadingAnchor()),
      content->bottomAnchor().constraintEqualTo(button.bottomAnchor()),
      trailing->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
      trailing->trailingAnchor().constraintEqualTo(button.trailingAnchor()),
  });
}

// The content on all four edges of the button.
void fillWith(UIButton& button, const std::shared_ptr<UIView>& content) {
  // The content is added first, for the same reason as in layOutRow. Being pinned on all four
  // edges, it also drives the button's size.
  addConstrainedSubviews(button, {content});
  NSLayoutConstraint::activate({
      content->topAnchor().constraintEqualTo(button.topAnchor()),
      content->leadingAnchor().constraintEqualTo(button.leadingAnchor()),
      content->trailingAnchor().constraintEqualTo(button.trailingAnchor()),
      content->bottomAnchor().constraintEqualTo(button.bottomAnchor()),
  });
}

}  // namespace

// MARK: Rules and spacers

std::shared_ptr<UIView> horizontalDivider(CGFloat height) {
  auto divider = std::make_shared<UIView>();
  divider->setBackgroundColor(Colors::backgroundSecondary());
  // Only the thickness is fixed; the length comes from the container, for example a vertical stack
  // that stretches its views.
  return fluent(divider).withHeightConstraint(height);
}

std::shared_ptr<UIView> verticalDivider(CGFloat width) {
  auto divider = std::make_shared<UIView>();
  divider->setBackgroundColor(Colors::backgroundSecondary());
  return fluent(divider).withWidthConstraint(width);
}

std::shared_ptr<UIView> spacer(NSLayoutConstraint::Axis axis) {
  // The chain is ended with get() because auto would otherwise deduce the chain type and not the
  // view pointer needed below.
  auto view = fluent(std::make_shared<UIView>())
                  .withCompressionResistance(UILayoutPriority::defaultHigh(), {axis})
                  .get();
  // A spacer has no content to keep: in a row too narrow for its
  // neighbours it shrinks to nothing, never below, so a long label shrinks
  // (and ends in an ellipsis) instead of running under the views after the
  // spacer.
  auto nonNegative =
      (axis == NSLayoutConstraint::Axis::horizontal ? view->widthAnchor() : view->heightAnchor())
          .constraintGreaterThanOrEqualToConstant(0);
  // One below the required priority of 1000, so in a layout that cannot be met this constraint
  // gives way instead of causing a conflict.
  nonNegative->setPriority(UILayoutPriority(999));
  // Activated only after the priority is set, because UIKit does not allow an installed constraint
  // to change from required to optional.
  nonNegative->setActive(true);
  return view;
}

std::shared_ptr<UIView> horizontalSpacer() {
  return spacer(NSLayoutConstraint::Axis::horizontal);
}

std::shared_ptr<UIView> verticalSpacer() {
  return spacer(NSLayoutConstraint::Axis::vertical);
}

// MARK: Titles and values

std::shared_ptr<UILabel> sectionTitle(const std::string& text) {
  // The text is turned to upper case here, so callers pass it in its normal spelling.
  return fluent(std::make_shared<UILabel>())
      .withText(uppercased(text))
      .withFont(Fonts::listSectionHeader())
      .withTextColor(Colors::textSecondary())
      .withMaxLines(1);
}

std::shared_ptr<UILabel> sectionItemTitle(const std::string& text) {
  return fluent(std::make_shared<UILabel>())
      .withText(text)
      .withFont(Fonts::cardTitle())
      .withTextColor(Colors::textPrimary());
}

// Shares the item title's style, so a change in sectionItemTitle also changes the switch rows.
std::shared_ptr<UILabel> entrySwitchTitle(const std::string& text) {
  return sectionItemTitle(text);
}

std::shared_ptr<UILabel> entryFieldTitle(const std::string& title, bool isMandatory) {
  auto label = std::make_shared<UILabel>();
  // An optional field uses the label's plain text, font and colour; only a mandatory one needs
  // attributed text, because its star differs in colour and height.
  if (!isMandatory) {
    return fluent(label)
        .withText(title)
        .withFont(Fonts::listFieldTitle())
        .withTextColor(Colors::textSecondary());
  }
  // The title "Name" becomes two runs, "Name" and "*". Each carries its own font and colour, since
  // the label's plain settings are not set on this path.
  return fluent(label).withAttributedText(
      NSAttributedStringBuilder::buildBlock(NSAttributedStringText(title)
                                                .withFont(Fonts::listFieldTitle())
                                                .withTextColor(Colors::textSecondary()),
                                            NSAttributedStringText("*")
                                                .withFont(Fonts::listFieldTitle())
                                                .withTextColor(Colors::textMandatoryField())
                                                .withSuperscript(mandatoryStarRaise)));
}

// Shows a value and takes no typing. With interaction off, touches pass to the view around it,
// such as the button of an entryTextView row.
std::shared_ptr<UITextField> textEntryField() {
  return fluent(std::make_shared<UITextField>())
      .withFont(Fonts::textEntry())
      .withTextColor(Colors::textPrimary())
      .withUserInteraction(false);
}

std::shared_ptr<UIView> disclosureImageView(const UIColor& color) {
  std::shared_ptr<UIImageView> image = fluent(std::make_shared<UIImageView>())
                                           .withTemplateSystemImage("chevron.forward", color)
                                           .withContentMode(UIView::ContentMode::scaleAspectFit);
  // The holder takes its width from the image, which is centred vertically and keeps its own
  // height however tall the holder becomes.
  auto holder = std::make_shared<UIView>();
  addConstrainedSubviews(*holder, {image});
  NSLayoutConstraint::activate({
      image->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
      image->centerYAnchor().constraintEqualTo(holder->centerYAnchor()),
      image->trailingAnchor().constraintEqualTo(holder->trailingAnchor()),
  });
  return holder;
}

// MARK: Sections

std::shared_ptr<UIStackView> sectionContainer() {
  // The stack has no spacing, so items that need gaps or rules between them must bring their own,
  // such as a divider.
  auto container = fluent(std::make_shared<UIStackView>())
                       .withAxis(UIStackView::Axis::vertical)
                       .withSpacing(0)
                       .withCornerRadius(Sizes::radiusM)
                       .withShadow(0, 2, 4, Colors::shadow(), 0.1f)
                       .get();
  container->setBackgroundColor(Colors::backgroundPrimary());
  return container;
}

// Wraps the single view in a one-element list, so both overloads build the section through the
// same constructor.
std::shared_ptr<FormSection> formSection(const std::string& title,
                                         const std::shared_ptr<UIView>& content) {
  return std::make_shared<FormSection>(title, std::vector<std::shared_ptr<UIView>>{content});
}

std::shared_ptr<FormSection> formSection(const std::string& title,
                                         std::vector<std::shared_ptr<UIView>> items) {
  return std::make_shared<FormSection>(title, std::move(items));
}

// MARK: Rows

std::shared_ptr<UIButton> entrySwitchView(const std::string& title,
                                          const std::shared_ptr<UISwitch>& switchView) {
  // Does not use tappableWrapper: without an action that would turn the button's interaction off,
  // and UIKit then delivers no touches to its subviews either, the switch included.
  auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
  layOutRow(*button, verticalStack({entrySwitchTitle(title)}, Sizes::spacingXXS), switchView);
  return button;
}

std::shared_ptr<UIButton> entryTextView(const std::string& title, bool isMandatory,
                                        const std::shared_ptr<UIView>& textView,
                                        const std::shared_ptr<UIAction>& onTapped) {
  // The same null check decides three things: whether the button takes touches, whether an action
  // is attached and whether the chevron shows.
  auto button = tappableWrapper(onTapped);
  // Interaction is off for the whole content stack, so a tap on the title or the value lands on
  // the button.
  std::shared_ptr<UIStackView> content =
      fluent(verticalStack({entryFieldTitle(title, isMandatory), textView}, Sizes::spacingXXS))
          .withUserInteraction(false);
  // The chevron is hidden, not left out. It still takes part in layout, so the content's width
  // limit is the same in tappable and read-only rows.
  layOutRow(*button, content, fluent(disclosureImageView()).withHidden(onTapped == nullptr));
  return button;
}

std::shared_ptr<UIButton> actionRecordTypeView(const std::string& name, const std::string& icon,
                                               const std::shared_ptr<UIAction>& onTapped) {
  auto button = tappableWrapper(onTapped);
  // The divider is part of the tappable content and sits directly under the record type view, so
  // each of these rows ends in its own rule.
  fillWith(
      *button,
      fluent(verticalStack({std::make_shared<RecordTypeView>(name, icon), horizontalDivider(1)}))
          .withUserInteraction(false));
  return button;
}

std::shared_ptr<UIView> insetHolder(const std::shared_ptr<UIView>& content,
                                    NSDirectionalEdgeInsets insets) {
  auto holder = std::make_shared<UIView>();
  addConstrainedSubviews(*holder, {content});
  // Trailing and bottom insets are negated because a positive constant moves an edge further
  // towards the trailing side or the bottom. With a trailing inset of 8, the content ends 8 points
  // before the holder's edge.
  NSLayoutConstraint::activate({
      content->topAnchor().constraintEqualTo(holder->topAnchor(), insets.top),
      content->leadingAnchor().constraintEqualTo(holder->leadingAnchor(), insets.leading),
      content->trailingAnchor().constraintEqualTo(holder->trailingAnchor(), -insets.trailing),
      content->bottomAnchor().constraintEqualTo(holder->bottomAnchor(), -insets.bottom),
  });
  return holder;
}

std::shared_ptr<UIButton> actionTapOnView(const std::shared_ptr<UIView>& view,
                                          const std::shared_ptr<UIAction>& onTapped) {
  auto button = tappableWrapper(onTapped);
  // The view goes into a stack whose interaction is off, so the view's own controls and gestures
  // get no touches; use this for display content only.
  fillWith(*button, fluent(verticalStack({view})).withUserInteraction(false));
  return button;
}

// MARK: Floating action menu

std::shared_ptr<UIStackView> floatingActionView(const std::string& text, const std::string& icon,
                                                bool isEnabled,
                                                const std::shared_ptr<UIAction>& onTapped) {
  // Applies to the icon only. The caption picks its own colour below, because its enabled colour
  // is a different one.
  const UIColor& tint = isEnabled ? Colors::actionButtonBackground() : Colors::textDisabled();
  std::shared_ptr<UIImageView> image = fluent(std::make_shared<UIImageView>())
                                           .withTemplateSystemImage(icon, tint)
                                           .withContentMode(UIView::ContentMode::scaleAspectFit);
  // Equal margins on all four sides keep the icon clear of the button's edge. Interaction is off
  // so that taps reach the button beneath.
  std::shared_ptr<UIStackView> content =
      fluent(std::make_shared<UIStackView>())
          .withAxis(UIStackView::Axis::horizontal)
          .withLayoutMarginsRelativeArrangement(true)
          .withDirectionalLayoutMargins(
              {Sizes::spacingSS, Sizes::spacingSS, Sizes::spacingSS, Sizes::spacingSS})
          .withUserInteraction(false)
          .withArrangedSubview(image);
  // The radius is half the fixed width, and the outer stack is held to the same height, which
  // makes the button round: a size of 40 would give a radius of 20. Clipping is needed because the
  // state colours are background images, which would otherwise show square corners.
  std::shared_ptr<UIButton> button =
      fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
          .withAction(onTapped)
          .withBackgroundColor(Colors::backgroundPrimary(), UIControl::State::normal())
          .withBackgroundColor(Colors::backgroundSecondary(), UIControl::State::highlighted())
          .withCornerRadius(Sizes::floatingActionButtonSize / 2)
          .withWidthConstraint(Sizes::floatingActionButtonSize)
          .withClipping(true);
  fillWith(*button, content);
  // Right-aligned and limited to one line, so the text ends next to the button that follows it.
  std::shared_ptr<UILabel> caption =
      fluent(std::make_shared<UILabel>())
          .withText(text)
          .withFont(Fonts::cardTitle())
          .withTextColor(isEnabled ? Colors::textInverse() : Colors::textDisabled())
          .withTextAlignment(NSTextAlignment::right)
          .withMaxLines(1);
  // The caption comes first and the button second. Only the height is fixed here, so the total
  // width follows the caption, the spacing and the button.
  return fluent(std::make_shared<UIStackView>())
      .withAxis(UIStackView::Axis::horizontal)
      .withSpacing(Sizes::spacingM)
      .withArrangedSubviews({caption, button})
      .withHeightConstraint(Sizes::floatingActionButtonSize);
}
