#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>

#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIPanGestureRecognizer.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageSelectorViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// A page shown as a bottom sheet over a dimmed backdrop: a card of the
// screen's height less the top safe-area inset, with a grab handle, a
// title-bar row and a content area that subclasses fill. The card slides
// up when the sheet appears; a drag anywhere on the sheet moves it down
// (never up past its full height); released below 300 points it leaves,
// otherwise it springs back. Leaving fades the backdrop, slides the card
// down, dismisses the sheet without the platform's animation and tells the
// view model once. Present it modally without animation over a screen that
// stays visible.
//
// Made with makeViewController<Sheet>(viewModel). Main thread only.
template <std::derived_from<DetailPageSelectorViewModel> ViewModel>
class DetailPageSelectorViewController : public DetailPageViewController<ViewModel> {
 public:
  using Base = DetailPageViewController<ViewModel>;
  // A card released lower than this leaves.
  static constexpr CGFloat dismissibleHeight = 300;

  explicit DetailPageSelectorViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}

  // Whether a drag moves the sheet; without it, only animateDismissView()
  // closes it.
  virtual bool dismissiblePanGesture() const { return true; }
  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }

  std::optional<CGFloat> defaultHeight() const { return defaultHeight_; }
  std::optional<CGFloat> currentContainerHeight() const { return currentContainerHeight_; }
  const std::shared_ptr<NSLayoutConstraint>& containerViewHeightConstraint() const {
    return containerViewHeightConstraint_;
  }
  const std::shared_ptr<NSLayoutConstraint>& containerViewBottomConstraint() const {
    return containerViewBottomConstraint_;
  }

  // MARK: Parts (made on first use)

  const std::shared_ptr<UIView>& dimmedView() {
    if (!dimmedView_) {
      dimmedView_ = std::make_shared<UIView>();
      dimmedView_->setBackgroundColor(UIColor::black());
      dimmedView_->setAlpha(Sizes::maxDimmedAlpha);
    }
    return dimmedView_;
  }
  const std::shared_ptr<UIView>& containerView() {
    if (!containerView_) containerView_ = std::make_shared<UIView>();
    return containerView_;
  }
  const std::shared_ptr<UIView>& handleBarView() {
    if (!handleBarView_) {
      handleBarView_ = fluent(std::make_shared<UIView>())
                           .withBackgroundColor(Colors::backgroundPrimary())
                           .withWidthConstraint(Sizes::handleBarWidth)
                           .withHeightConstraint(Sizes::handleBarHeight)
                           .withCornerRadius(Sizes::handleBarHeight / 2);
    }
    return handleBarView_;
  }
  const std::shared_ptr<UIStackView>& contentStackView() {
    if (!contentStackView_) {
      contentStackView_ = fluent(std::make_shared<UIStackView>())
                              .withBackgroundColor(Colors::backgroundPrimary())
                              .withCornerRadius(Sizes::radiusM)
                              .withClipping(true)
                              .withSpacing(2)
                              .withAxis(NSLayoutConstraint::Axis::vertical)
                              .withArrangedSubviews({mainTitleBarView(), mainContentView()});
    }
    return contentStackView_;
  }
  // The title-bar row, 52 points high, for subclasses to fill.
  const std::shared_ptr<UIStackView>& mainTitleBarView() {
    if (!mainTitleBarView_) {
      mainTitleBarView_ = fluent(std::make_shared<UIStackView>())
                              .withAxis(NSLayoutConstraint::Axis::horizontal)
                              .withHeightConstraint(Sizes::titleBarHeight)
                              .withAlignment(UIStackView::Alignment::center)
                              .withSpacing(Sizes::spacingXXS)
                              .withBackgroundColor(Colors::backgroundPrimary())
                              .withShadow(0, 2, 4, Colors::shadow(), 0.1f);
    }
    return mainTitleBarView_;
  }
  // The content area, for subclasses to fill.
  const std::shared_ptr<UIStackView>& mainContentView() {
    if (!mainContentView_) {
      mainContentView_ =
          fluent(std::make_shared<UIStackView>()).withAxis(NSLayoutConstraint::Axis::vertical);
    }
    return mainContentView_;
  }

  // MARK: Life cycle

  void viewDidLoad() override {
    Base::viewDidLoad();
    this->view()->setBackgroundColor(UIColor::clear());
    setupView();
    setupConstraints();
    setupPanGesture();
  }

  void viewDidAppear(bool animated) override {
    Base::viewDidAppear(animated);
    animateShowDimmedView();
    animatePresentContainer();
  }

  // The entrance: the backdrop fades in, the card slides up.
  void animateShowDimmedView() {
    dimmedView()->setAlpha(0);
    UIView::animate(0.4, [this] { dimmedView_->setAlpha(Sizes::maxDimmedAlpha); });
  }
  void animatePresentContainer() {
    UIView::animate(0.3, [this] {
      containerViewBottomConstraint_->setConstant(0);
      this->view()->layoutIfNeeded();
    });
  }

  // The exit: the backdrop fades out while the card slides down; then the
  // sheet is dismissed (the completion runs once that is done) and the view
  // model is told.
  void animateDismissView(std::function<void()> completion = nullptr) {
    dimmedView()->setAlpha(Sizes::maxDimmedAlpha);
    UIView::animate(
        0.4, [this] { dimmedView_->setAlpha(0); },
        [weak = std::weak_ptr<DetailPageSelectorViewController>(sheetSelf()),
         completion = std::move(completion)](bool) {
          auto self = weak.lock();
          if (!self) return;
          if (auto* navigation = self->navigationController()) {
            navigation->dismiss(false, completion);
          } else {
            self->dismiss(false, completion);
          }
          self->viewModel->onDismissedView();
        });
    UIView::animate(0.3, [this] {
      containerViewBottomConstraint_->setConstant(defaultHeight_.value_or(0));
      this->view()->layoutIfNeeded();
    });
  }

  // The drag's target.
  virtual void handlePanGesture(UIGestureRecognizer* recognizer) {
    auto* pan = dynamic_cast<UIPanGestureRecognizer*>(recognizer);
    if (!pan || !defaultHeight_ || !currentContainerHeight_) return;
    const CGFloat proposed = *currentContainerHeight_ - pan->translation(this->view().get()).y;
    switch (pan->state()) {
      case UIGestureRecognizer::State::changed:
        if (proposed < *defaultHeight_) {
          containerViewHeightConstraint_->setConstant(proposed);
          this->view()->layoutIfNeeded();
        }
        break;
      case UIGestureRecognizer::State::ended:
        if (proposed < dismissibleHeight) {
          animateDismissView();
        } else if (proposed < *defaultHeight_) {
          animateContainerHeight(*defaultHeight_);
        }
        break;
      default:
        break;
    }
  }

 private:
  std::shared_ptr<DetailPageSelectorViewController> sheetSelf() {
    return std::static_pointer_cast<DetailPageSelectorViewController>(this->shared_from_this());
  }

  void setupView() {
    this->view()->setBackgroundColor(UIColor::clear());
    const auto windows = UIApplication::shared()->windows();
    const CGFloat topInset = windows.empty() ? 0 : windows.front()->safeAreaInsets().top;
    defaultHeight_ = UIScreen::main().bounds().height() - topInset;
    currentContainerHeight_ = defaultHeight_;
  }

  void setupConstraints() {
    const auto& root = this->view();
    const auto& card = containerView();
    const auto& handle = handleBarView();
    const auto& content = contentStackView();
    addConstrainedSubviews(*root, {dimmedView(), card});
    addConstrainedSubviews(*card, {handle, content});
    NSLayoutConstraint::activate(fill(*dimmedView(), *root, ViewPinning::allEdges()));
    NSLayoutConstraint::activate({
        card->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        card->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        handle->topAnchor().constraintEqualTo(card->topAnchor()),
        handle->centerXAnchor().constraintEqualTo(card->centerXAnchor()),
        content->topAnchor().constraintEqualTo(handle->bottomAnchor(),
                                               Sizes::spacingXXS + Sizes::spacingXXXS),
        content->leadingAnchor().constraintEqualTo(card->leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(card->trailingAnchor()),
        content->heightAnchor().constraintEqualToConstant(*defaultHeight_ - Sizes::handleBarHeight),
    });
    containerViewHeightConstraint_ =
        card->heightAnchor().constraintEqualToConstant(*defaultHeight_);
    containerViewBottomConstraint_ =
        card->bottomAnchor().constraintEqualTo(root->bottomAnchor(), *defaultHeight_);
    NSLayoutConstraint::activate({containerViewHeightConstraint_, containerViewBottomConstraint_});
  }

  void setupPanGesture() {
    if (!dismissiblePanGesture()) return;
    auto pan = std::make_shared<UIPanGestureRecognizer>();
    pan->setDelaysTouchesBegan(false);
    pan->setDelaysTouchesEnded(false);
    pan->addTarget(sheetSelf(), &DetailPageSelectorViewController::handlePanGesture);
    this->view()->addGestureRecognizer(pan);
  }

  void animateContainerHeight(CGFloat height) {
    UIView::animate(0.4, [this, height] {
      containerViewHeightConstraint_->setConstant(height);
      this->view()->layoutIfNeeded();
    });
    currentContainerHeight_ = height;
  }

  std::optional<CGFloat> defaultHeight_;
  std::optional<CGFloat> currentContainerHeight_;
  std::shared_ptr<NSLayoutConstraint> containerViewHeightConstraint_;
  std::shared_ptr<NSLayoutConstraint> containerViewBottomConstraint_;
  std::shared_ptr<UIView> dimmedView_;
  std::shared_ptr<UIView> containerView_;
  std::shared_ptr<UIView> handleBarView_;
  std::shared_ptr<UIStackView> contentStackView_;
  std::shared_ptr<UIStackView> mainTitleBarView_;
  std::shared_ptr<UIStackView> mainContentView_;
};
