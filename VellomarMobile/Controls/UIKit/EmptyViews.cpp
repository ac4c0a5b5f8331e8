/*
 * Builds the placeholder columns from shared helpers for the illustration, the texts, the stacks
 * and the outlined button. Each constructor makes the leaf views in its initialiser list and nests
 * them into `stackView_` last, so the members must stay declared in that order: a stack
 * initialised before its children would read pointers not yet constructed. The constructor body
 * then sets the title, adds the stack and, after that, activates the constraints. Add-document
 * taps run a callback holding `this`, which passes them on to the view model.
 */
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"

#include <string>
#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/StringComponent.h"
#include "VellomarMobile/Controllers/AppConfiguration.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"

namespace {

// An illustration in its own colours, aspect-fit.
std::shared_ptr<UIImageView> emptyViewIllustration(const std::string& name) {
  // Aspect-fit matters because the constructors tie the image's width to the column and cap its
  // height, so the box rarely has the picture's proportions: a 300 by 200 picture in a box 400
  // wide and 100 high is drawn at 150 by 100, not stretched.
  return fluent(std::make_shared<UIImageView>())
      .withOriginalImageNamed(name, std::nullopt)
      .withContentMode(UIView::ContentMode::scaleAspectFit);
}

// A centred secondary text of at most `lines` lines that is never squeezed
// in height.
std::shared_ptr<UILabel> emptyViewText(const std::string& text, const UIFont& font, int lines) {
  // The required vertical resistance makes the text keep its full height when room is short, so a
  // view with a lower resistance has to give way first. Text that needs more than `lines` lines is
  // cut.
  return fluent(std::make_shared<UILabel>())
      .withText(text)
      .withMaxLines(lines)
      .withFont(font)
      .withTextColor(Colors::textSecondary())
      .withTextAlignment(NSTextAlignment::center)
      .withCompressionResistance(UILayoutPriority::required(),
                                 {NSLayoutConstraint::Axis::vertical});
}

// With `fill` the children are stretched to the width of the column; with `center` they keep their
// own width, which is why the groups holding a button pass it.
std::shared_ptr<UIStackView> emptyViewStack(
    const std::vector<std::shared_ptr<UIView>>& views, CGFloat spacing,
    UIStackView::Alignment alignment = UIStackView::Alignment::fill) {
  return fluent(std::make_shared<UIStackView>())
      .withAxis(UIStackView::Axis::vertical)
      .withDistribution(UIStackView::Distribution::fill)
      .withSpacing(spacing)
      .withAlignment(alignment)
      .withArrangedSubviews(views);
}

// The outlined add-document button; `tapped` runs on touch-up-inside.
std::shared_ptr<UIButton> emptyViewOutlinedButton(const std::string& title,
                                                  std::function<void()> tapped) {
  // Starts a second chain on the finished button to add the resistance that `outlinedActionButton`
  // leaves out. The insets run top, left, bottom, right: `spacingS` above and below, `spacingL` at
  // the sides.
  return fluent(outlinedActionButton(
                    title, {Sizes::spacingS, Sizes::spacingL, Sizes::spacingS, Sizes::spacingL},
                    std::move(tapped)))
      .withCompressionResistance(UILayoutPriority::required(),
                                 {NSLayoutConstraint::Axis::vertical});
}

}  // namespace

// The callback is moved into the button's action and lives as long as that action does, so
// whatever it captures by raw pointer must outlive the button.
std::shared_ptr<UIButton> outlinedActionButton(const std::string& title, UIEdgeInsets insets,
                                               std::function<void()> tapped) {
  // A custom button brings no system styling of its own, so the title colour, border and corners
  // set here make up its look.
  return fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
      .withTitle(title, UIControl::State::normal())
      .withTitleFont(Fonts::textTitle())
      .withTitleColor(Colors::brandPrimary(), UIControl::State::normal())
      .withCornerRadius(Sizes::radiusS)
      .withBorderColor(Colors::brandPrimary())
      .withBorderWidth(1)
      .withInsets(insets, 0)
      .withAction([tapped = std::move(tapped)](UIControl*) {
        // An empty `std::function` throws when called; with this check a button made without a
        // callback ignores the tap.
        if (tapped) tapped();
      });
}

// MARK: EmptyDocumentsView

// The button belongs to the view, so its action never outlives it.
EmptyDocumentsView::EmptyDocumentsView(std::shared_ptr<DocumentsViewModel> viewModel)
    : BindableView(std::move(viewModel)),
      imageView_(emptyViewIllustration("illustration_emptystate_documents")),
      titleView_(emptyViewText(std::string(String::preLayout), Fonts::textTitle(), 1)),
      subtitleView_(emptyViewText(Translatable::localized("emptydocumentsview-text"),
                                  Fonts::textSubtitle(), 2)),
      actionButton_(
          emptyViewOutlinedButton(Translatable::localized("emptydocumentsview-add-document"),
                                  [this] { handleActionButtonTapped(); })),
      limitMaxTextView_(emptyViewText(Translatable::localized("emptydocumentsview-limit-max"),
                                      Fonts::textCaption(), 1)),
      stackView_(emptyViewStack(
          {imageView_,
           emptyViewStack({emptyViewStack({titleView_, subtitleView_}, Sizes::spacingXS),
                           emptyViewStack({actionButton_, limitMaxTextView_}, Sizes::spacingXS)},
                          Sizes::spacingS, UIStackView::Alignment::center)},
          0)) {
  // The label was built with `String::preLayout`; the localized title replaces that text here.
  titleView_->setText(String::localized("emptydocumentsview-title"));
  // The stack must be in the view before the constraints are activated, because a constraint
  // between two views needs a common ancestor.
  addConstrainedSubviews(*this, {stackView_});
  constrainToEdges(stackView_, *this);
  // The image takes the full width while the texts and the button stay centred at their own. Its
  // height has only an upper bound, so a low picture keeps its height and the column gets no
  // forced gap.
  NSLayoutConstraint::activate({
      stackView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
      stackView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
      stackView_->widthAnchor().constraintEqualTo(widthAnchor()),
      imageView_->widthAnchor().constraintEqualTo(widthAnchor()),
      imageView_->heightAnchor().constraintLessThanOrEqualToConstant(
          Sizes::emptyDocumentsViewHeight),
  });
}

void EmptyDocumentsView::handleActionButtonTapped() {
  // The view model may be null, in which case the tap does nothing.
  if (viewModel) viewModel->addDocumentButtonTapped();
}

// MARK: ValidDocumentsView

ValidDocumentsView::ValidDocumentsView(std::shared_ptr<DocumentsViewModel> viewModel)
    : BindableView(std::move(viewModel)),
      imageView_(emptyViewIllustration("illustration_emptystate_error")),
      titleView_(emptyViewText(std::string(String::preLayout), Fonts::textTitle(), 1)),
      subtitleSizeLimitView_(emptyViewText(
          Translatable::localized("validdocumentsview-size-limit-text"), Fonts::textSubtitle(), 3)),
      subtitleTypeSupportView_(
          emptyViewText(Translatable::localized("validdocumentsview-type-support-text"),
                        Fonts::textSubtitle(), 3)),
      validDocumentTypesView_(
          fluent(std::make_shared<UILabel>())
              .withAttributedText(NSAttributedStringBuilder::buildBlock(
                  NSAttributedStringText(
                      String::localized("validdocumentsview-view-valid-document-types"))
                      .withFont(Fonts::validActionText())
                      .withTextColor(Colors::textActionPrimary())
                      .withTextAlignment(NSTextAlignment::center)
                      .withUnderline(NSUnderlineStyle::single())
                      .withLineBreakMode(NSLineBreakMode::byTruncatingTail)))
              .withMaxLines(1)
              .withCompressionResistance(UILayoutPriority::required(),
                                         {NSLayoutConstraint::Axis::vertical})),
      validDocumentTypesActionView_(
          actionTapOnView(validDocumentTypesView_,
                          UIAction::make([this](UIAction&) { tapOpenValidDocumentTypesLink(); }))),
      actionButton_(
          emptyViewOutlinedButton(Translatable::localized("validdocumentsview-add-document"),
                                  [this] { handleActionButtonTapped(); })),
      stackView_(emptyViewStack(
          {imageView_,
           emptyViewStack({emptyViewStack({titleView_, emptyViewStack({subtitleSizeLimitView_,
                                                                       subtitleTypeSupportView_},
                                                                      Sizes::spacingM)},
                                          Sizes::spacingXS),
                           validDocumentTypesActionView_, actionButton_},
                          Sizes::spacingS, UIStackView::Alignment::center)},
          Sizes::spacingM)) {
  // The stack holds the button that `actionTapOnView` answers for the underlined link label, not
  // the label itself, so layout changes to the link belong on `validDocumentTypesActionView_`.
  titleView_->setText(String::localized("validdocumentsview-title"));
  addConstrainedSubviews(*this, {stackView_});
  constrainToEdges(stackView_, *this);
  // Leading and trailing pins give the stack the view's width, and the image takes its width from
  // the stack in turn.
  NSLayoutConstraint::activate({
      stackView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
      stackView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
      stackView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
      imageView_->widthAnchor().constraintEqualTo(stackView_->widthAnchor()),
      imageView_->heightAnchor().constraintLessThanOrEqualToConstant(
          Sizes::emptyDocumentsViewHeight),
  });
}

// Both texts show until the first call. Each call sets both flags afresh, so a text hidden earlier
// can return. For example, `(true, false)` hides the size text and leaves the type text, which
// moves up because a stack view gives hidden children no room.
void ValidDocumentsView::updateErrorUI(bool validSize, bool validType) {
  subtitleSizeLimitView_->setHidden(validSize);
  subtitleTypeSupportView_->setHidden(validType);
}

void ValidDocumentsView::tapOpenValidDocumentTypesLink() {
  // Needs no view model, so the link works even when none is bound; the address is read from the
  // configuration at each tap.
  String::openLink(AppConfiguration::validDocumentTypesLink());
}

void ValidDocumentsView::handleActionButtonTapped() {
  // Makes the same request as the button of `EmptyDocumentsView`, so a change to that view model
  // method affects both.
  if (viewModel) viewModel->addDocumentButtonTapped();
}

// MARK: EmptyComingSoonView

EmptyComingSoonView::EmptyComingSoonView()
    : UIView(CGRect{}),
      imageView_(fluent(emptyViewIllustration("illustration_emptystate_error"))
                     .withCompressionResistance(UILayoutPriority::required(),
                                                {NSLayoutConstraint::Axis::horizontal,
                                                 NSLayoutConstraint::Axis::vertical})),
      titleView_(emptyViewText(std::string(String::preLayout), Fonts::textTitle(), 1)),
      subtitleView_(emptyViewText(Translatable::localized("emptycomingsoonview-text"),
                                  Fonts::textSubtitle(), 2)),
      stackView_(emptyViewStack({imageView_, titleView_, subtitleView_}, Sizes::spacingXS,
                                UIStackView::Alignment::center)) {
  // Replaces the `String::preLayout` text the label was built with.
  titleView_->setText(String::localized("emptycomingsoonview-title"));
  addConstrainedSubviews(*this, {stackView_});
  // Nothing here ties the view's height to the stack, which is centred without edge constraints,
  // so the height must come from the container.
  NSLayoutConstraint::activate({
      stackView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
      stackView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
      stackView_->widthAnchor().constraintEqualTo(widthAnchor()),
      imageView_->widthAnchor().constraintEqualTo(widthAnchor()),
      imageView_->heightAnchor().constraintLessThanOrEqualToConstant(
          Sizes::emptyListsImageViewHeight),
  });
}
