/*
 * Presents a black full-screen page with a title bar, a 16:9 web frame and a message over that
 * frame. The web view serves to start a navigation, not to show a page: the load begun in
 * viewDidLoad() arrives at decidePolicyFor(), which may pass the address to the system browser,
 * writes the outcome into the label and cancels the navigation. With no address there is no
 * navigation, so viewDidLoad() writes the message itself.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailVideo/DetailVideoViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"

// Made here, so that the full-screen base is instantiated once.
DetailVideoViewController::DetailVideoViewController(
    std::shared_ptr<DetailVideoViewModel> viewModel)
    : FullScreenViewController(std::move(viewModel)) {}

const std::shared_ptr<UIView>& DetailVideoViewController::containerView() {
  if (!containerView_) {
    containerView_ = fluent(std::make_shared<UIView>()).withBackgroundColor(UIColor::black());
  }
  return containerView_;
}

const std::shared_ptr<WKWebView>& DetailVideoViewController::webView() {
  if (!webView_) {
    // The web view and its scroll view each have their own background, and both are set to black
    // so that the empty frame blends into the container.
    webView_ = std::make_shared<WKWebView>();
    webView_->setBackgroundColor(UIColor::black());
    webView_->scrollView()->setBackgroundColor(UIColor::black());
    webView_->scrollView()->setScrollEnabled(false);
    webView_->setAccessibilityIdentifier("detail-video-web-view");
    // Attached as part of making the web view, so the delegate is in place before the first load
    // can start. It takes a shared pointer to this controller, which therefore has to be owned by
    // one before webView() is first called.
    webView_->setNavigationDelegate(std::static_pointer_cast<WKNavigationDelegate>(
        std::static_pointer_cast<DetailVideoViewController>(shared_from_this())));
  }
  return webView_;
}

const std::shared_ptr<UILabel>& DetailVideoViewController::playbackLabel() {
  if (!playbackLabel_) {
    // A line limit of 0 means no limit in UIKit, so a long translation wraps within the frame.
    playbackLabel_ = fluent(std::make_shared<UILabel>())
                         .withFont(Fonts::textEntry())
                         .withTextColor(Colors::textInverse())
                         .withTextAlignment(NSTextAlignment::center)
                         .withMaxLines(0)
                         .get();
    playbackLabel_->setAccessibilityIdentifier("detail-video-playback");
  }
  return playbackLabel_;
}

void DetailVideoViewController::viewDidLoad() {
  FullScreenViewController::viewDidLoad();
  const auto& root = view();
  addConstrainedSubviews(*root, {containerView()});
  constrainToEdges(containerView(), *root, ViewPinning::allSafe());
  const auto& container = containerView();
  const auto& bar = mainTitleBarView();
  const auto& web = webView();
  const auto& playback = playbackLabel();
  // The three views must share the container as an ancestor before the constraints between them
  // are activated; UIKit rejects constraints between unrelated views.
  addConstrainedSubviews(*container, {bar, web, playback});
  // The frame is centred vertically in the container, and its height is a constant worked out
  // here: a root 390 points wide gives 390 * 9 / 16 = 219.375. The label is centred on the frame
  // and inset at both sides, the trailing inset being negative because it is measured back from
  // the edge.
  NSLayoutConstraint::activate({
      bar->topAnchor().constraintEqualTo(container->topAnchor()),
      bar->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
      bar->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
      web->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
      web->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
      web->centerYAnchor().constraintEqualTo(container->centerYAnchor()),
      web->heightAnchor().constraintEqualToConstant(root->bounds().size.width * 9 / 16),
      playback->centerYAnchor().constraintEqualTo(web->centerYAnchor()),
      playback->leadingAnchor().constraintEqualTo(web->leadingAnchor(), Sizes::spacingL),
      playback->trailingAnchor().constraintEqualTo(web->trailingAnchor(), -Sizes::spacingL),
  });
  if (viewModel->videoURL) {
    web->load(URLRequest(*viewModel->videoURL));
  } else {
    playback->setText(Translatable::localized("detailvideo-cannot-play"));
  }
}

void DetailVideoViewController::dismissView() {
  dismiss(true);
}

void DetailVideoViewController::decidePolicyFor(WKWebView&, const WKNavigationAction& action,
                                                DecisionHandler decisionHandler) {
  // The player needs a script engine: the system browser plays it.
  const bool handedOver =
      action.request.url && DetailVideoViewModel::isOpenable(*action.request.url);
  // `handedOver` is true only if the request has an address, which is what allows the dereference
  // here.
  if (handedOver) open(*action.request.url);
  playbackLabel()->setText(Translatable::localized(handedOver ? "detailvideo-playing-in-browser"
                                                              : "detailvideo-cannot-play"));
  // Reached on both paths, since WebKit expects the handler to be called once for every decision.
  // Cancelling also after a hand-over keeps the player from loading in the frame as well.
  decisionHandler(WKNavigationActionPolicy::cancel);
}

std::shared_ptr<UIViewController> ScreenOpener<DetailVideoViewController>::open(
    const std::shared_ptr<DetailVideoViewModel>& viewModel) {
  return makeViewController<DetailVideoViewController>(viewModel);
}
