/*
 * Shows one web request full screen under a bar with a Done button and a title. Loading the view
 * builds the hierarchy, makes this controller the web view's navigation delegate and then starts
 * the request. From there the delegate callbacks take over: each outcome stops the spinner, and a
 * failure before any content arrived either closes the screen or shows a message.
 */
#include "VellomarMobile/Screens/Details/Documents/DocumentViewerViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

DocumentViewerViewController::DocumentViewerViewController(std::string title, URLRequest request)
    : title_(std::move(title)), request_(std::move(request)) {
  // The style is read when the controller is presented, so it is set at construction rather than
  // in viewDidLoad.
  setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
}

void DocumentViewerViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const auto& root = view();
  root->setBackgroundColor(Colors::brandPrimary());
  // The button sits in this controller's own view, so a strong capture in its action would keep
  // the controller alive after it closes.
  std::weak_ptr<DocumentViewerViewController> weak =
      std::static_pointer_cast<DocumentViewerViewController>(shared_from_this());
  auto done = fluent(std::make_shared<UIButton>())
                  .withTitle(Translatable::localized("general-done"), UIControl::State::normal())
                  .withTitleColor(Colors::textInverse(), UIControl::State::normal())
                  .withTitleFont(Fonts::titleBarButton())
                  .withAction([weak](UIControl*) {
                    if (auto self = weak.lock()) self->dismiss(true);
                  })
                  .get();
  done->setAccessibilityIdentifier("document-viewer-done");
  auto title = fluent(std::make_shared<UILabel>())
                   .withText(title_)
                   .withTextColor(Colors::textInverse())
                   .withFont(Fonts::titleBarTitle())
                   .withMaxLines(1)
                   .get();
  // Cutting in the middle keeps both ends of a long title readable, such as a file name's
  // extension.
  title->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
  webView_ = std::make_shared<WKWebView>();
  // Set before the load below so that no callback is missed. WKWebView holds its delegate weakly,
  // so this makes no cycle.
  webView_->setNavigationDelegate(std::static_pointer_cast<WKNavigationDelegate>(
      std::static_pointer_cast<DocumentViewerViewController>(shared_from_this())));
  progressView_ = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::large);
  messageLabel_ = fluent(std::make_shared<UILabel>())
                      .withFont(Fonts::textSubtitle())
                      .withTextColor(Colors::textSecondary())
                      .withTextAlignment(NSTextAlignment::center)
                      .withMaxLines(0)
                      .get();
  messageLabel_->setHidden(true);
  // Later subviews lie in front, so the spinner and the message show over the web view. They must
  // share the root before the constraints are activated.
  addConstrainedSubviews(*root, {done, title, webView_, progressView_, messageLabel_});
  const auto& safe = root->safeAreaLayoutGuide();
  // The title is centred and kept clear of Done on the left, which limits its right side equally.
  // In a root 390 wide, with Done ending at 70 and a gap of 8, it starts at 78 or later and is at
  // most 234 wide. The web view reaches the root's bottom edge, past the safe area.
  NSLayoutConstraint::activate({
      done->leadingAnchor().constraintEqualTo(root->leadingAnchor(), Sizes::spacingM),
      done->topAnchor().constraintEqualTo(safe->topAnchor()),
      done->heightAnchor().constraintEqualToConstant(44),
      title->centerYAnchor().constraintEqualTo(done->centerYAnchor()),
      title->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
      title->leadingAnchor().constraintGreaterThanOrEqualTo(done->trailingAnchor(),
                                                            Sizes::spacingS),
      webView_->topAnchor().constraintEqualTo(done->bottomAnchor()),
      webView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      webView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      webView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
      progressView_->centerXAnchor().constraintEqualTo(webView_->centerXAnchor()),
      progressView_->centerYAnchor().constraintEqualTo(webView_->centerYAnchor()),
      messageLabel_->centerYAnchor().constraintEqualTo(webView_->centerYAnchor()),
      messageLabel_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), Sizes::spacingL),
      messageLabel_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -Sizes::spacingL),
  });
  progressView_->startAnimating();
  webView_->load(request_);
}

void DocumentViewerViewController::didFinish(WKWebView&, const WKNavigation&) {
  progressView_->stopAnimating();
}

void DocumentViewerViewController::didFail(WKWebView&, const WKNavigation&, const WKError&) {
  // This failure comes after content began to arrive, so what the web view already shows stays and
  // no message covers it.
  progressView_->stopAnimating();
}

void DocumentViewerViewController::didFailProvisionalNavigation(WKWebView&, const WKNavigation&,
                                                                const WKError& error) {
  // Stopped before the cases part, so neither the closing screen nor the message is left with a
  // running spinner.
  progressView_->stopAnimating();
  // A page for the browser has gone there; anything else could not be shown.
  if (error.code == WKError::Code::frameLoadInterrupted) {
    dismiss(true);
    // Without this return the network message would appear on the screen while it closes.
    return;
  }
  messageLabel_->setText(Translatable::localized("error-network-problem"));
  messageLabel_->setHidden(false);
}
