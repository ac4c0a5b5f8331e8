/*
 * Lays out the resume sheet and starts the load of its document. The title row's views, the
 * failure label and the content stack are each made on the first call of their accessor and kept
 * in a member, so later calls return the same view. viewDidLoad() draws on these accessors to fill
 * the title bar and the content area, then starts the load with the view model's request; a failed
 * load comes back through loadDidFail().
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailResume/DetailResumeViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Foundation/Translatable.h"

const std::shared_ptr<UIButton>& DetailResumeViewController::leadingButton() {
  if (!leadingButton_) {
    leadingButton_ =
        fluent(std::make_shared<UIButton>())
            .withWidthConstraint(Sizes::titleBarButtonWidth)
            .withTitle(Translatable::localized("general-cancel"), UIControl::State::normal())
            .withTitleColor(Colors::textActionPrimary(), UIControl::State::normal())
            .withTitleFont(Fonts::titleBarButton())
            .withContentHorizontalAlignment(UIControl::ContentHorizontalAlignment::leading);
    leadingButton_->setAccessibilityIdentifier("detail-resume-cancel");
    // The button belongs to this controller and holds the action, so a strong capture would keep
    // both alive for ever. shared_from_this() needs a controller already owned by a shared_ptr, so
    // this accessor cannot be called from the constructor.
    std::weak_ptr<DetailResumeViewController> weak =
        std::static_pointer_cast<DetailResumeViewController>(shared_from_this());
    // The sheet's dismissal tells the view model (once).
    leadingButton_->addAction(UIAction::make([weak](UIAction&) {
                                if (auto self = weak.lock()) self->animateDismissView();
                              }),
                              UIControl::Event::touchUpInside());
  }
  return leadingButton_;
}

const std::shared_ptr<UIStackView>& DetailResumeViewController::titleView() {
  if (!titleView_) {
    titleView_ = fluent(std::make_shared<UIStackView>(std::vector<std::shared_ptr<UIView>>{
                            mainTitleLabel(), subtitleLabel()}))
                     .withAxis(NSLayoutConstraint::Axis::vertical)
                     .withAlignment(UIStackView::Alignment::center);
  }
  return titleView_;
}

const std::shared_ptr<UILabel>& DetailResumeViewController::mainTitleLabel() {
  if (!mainTitleLabel_) {
    mainTitleLabel_ = fluent(std::make_shared<UILabel>())
                          .withText(Translatable::localized("detailview-detail-resume-title"))
                          .withTextColor(Colors::textPrimary())
                          .withFont(Fonts::titleBarTitle())
                          .withTextAlignment(NSTextAlignment::center);
  }
  return mainTitleLabel_;
}

// The text is read once, when the label is made; the view model's subtitle is const, so it cannot
// go stale.
const std::shared_ptr<UILabel>& DetailResumeViewController::subtitleLabel() {
  if (!subtitleLabel_) {
    subtitleLabel_ = fluent(std::make_shared<UILabel>())
                         .withText(viewModel->subtitle)
                         .withTextColor(Colors::textSecondary())
                         .withFont(Fonts::titleBarSubTitle());
  }
  return subtitleLabel_;
}

// An empty view as wide as the Cancel button: with equal widths on both sides of the row, the
// title stays centred in the bar.
const std::shared_ptr<UIView>& DetailResumeViewController::trailingView() {
  if (!trailingView_) {
    trailingView_ =
        fluent(std::make_shared<UIView>()).withWidthConstraint(Sizes::titleBarButtonWidth);
  }
  return trailingView_;
}

// The order is top to bottom. A stack view gives a hidden arranged view no room, so until a load
// fails the web view follows the spinner directly.
const std::shared_ptr<UIStackView>& DetailResumeViewController::containerView() {
  if (!containerView_) {
    // The margin puts the spinner 16 points below the title row.
    containerView_ = fluent(std::make_shared<UIStackView>(std::vector<std::shared_ptr<UIView>>{
                                progressView(), failureLabel(), webView()}))
                         .withAxis(NSLayoutConstraint::Axis::vertical);
    containerView_->setDirectionalLayoutMargins({Sizes::spacingM, 0, 0, 0});
    // Without this the stack ignores its layout margins and the spacing set above has no effect.
    containerView_->setLayoutMarginsRelativeArrangement(true);
  }
  return containerView_;
}

// Zero lines means no limit, so a long translation wraps instead of being cut off. The label
// starts hidden and loadDidFail() reveals it.
const std::shared_ptr<UILabel>& DetailResumeViewController::failureLabel() {
  if (!failureLabel_) {
    failureLabel_ = fluent(std::make_shared<UILabel>())
                        .withText(Translatable::localized("detailview-detail-resume-error"))
                        .withTextColor(Colors::textSecondary())
                        .withFont(Fonts::textSubtitle())
                        .withTextAlignment(NSTextAlignment::center)
                        .withMaxLines(0);
    failureLabel_->setHidden(true);
  }
  return failureLabel_;
}

void DetailResumeViewController::viewDidLoad() {
  DetailPageSelectorViewController::viewDidLoad();
  // Makes a new spacer on each call: a view has one parent at a time, so a single shared spacer
  // could not stand at both ends of the row.
  auto margin = [] {
    return fluent(std::make_shared<UIView>()).withWidthConstraint(Sizes::spacingXS).get();
  };
  const auto& bar = mainTitleBarView();
  // The list gives the order from the leading to the trailing edge: spacer, Cancel, titles,
  // counterweight, spacer.
  for (const auto& view : std::vector<std::shared_ptr<UIView>>{
           margin(), leadingButton(), titleView(), trailingView(), margin()}) {
    bar->addArrangedSubview(view);
  }
  mainContentView()->addArrangedSubview(containerView());
  // Comes last, so that the spinner, the failure label and the web view are already in the sheet
  // when the load begins.
  loadDocument(viewModel->resumeRequest());
}

// Unhiding the label is enough to make room for it, as it already stands in the stack between the
// spinner and the web view. A second call changes nothing further.
void DetailResumeViewController::loadDidFail() {
  progressView()->stopAnimating();
  failureLabel()->setHidden(false);
}

// Gives callers the sheet as a plain UIViewController, so they need the opener's header but not
// this controller's.
std::shared_ptr<UIViewController> ScreenOpener<DetailResumeViewController>::open(
    const std::shared_ptr<DetailResumeViewModel>& viewModel) {
  return makeViewController<DetailResumeViewController>(viewModel);
}
