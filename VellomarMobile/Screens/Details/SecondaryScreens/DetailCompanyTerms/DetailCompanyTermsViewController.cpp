#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Networking/DocumentRequest.h"
#include "VellomarMobile/Networking/URLHelpers.h"

const std::shared_ptr<UIActivityIndicatorView>& DetailCompanyTermsViewController::progressView() {
  if (!progressView_) {
    progressView_ =
        std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium);
    progressView_->setAccessibilityIdentifier("detail-company-terms-progress");
  }
  return progressView_;
}

const std::shared_ptr<WKWebView>& DetailCompanyTermsViewController::webView() {
  if (!webView_) {
    webView_ = std::make_shared<WKWebView>();
    const auto& scroll = webView_->scrollView();
    scroll->setContentInset({Sizes::spacingM, 0, Sizes::scrollInsetBottom, 0});
    scroll->setShowsVerticalScrollIndicator(false);
    webView_->setNavigationDelegate(std::static_pointer_cast<WKNavigationDelegate>(
        std::static_pointer_cast<DetailCompanyTermsViewController>(shared_from_this())));
    webView_->setAccessibilityIdentifier("detail-company-terms-web-view");
  }
  return webView_;
}

const std::shared_ptr<UIStackView>& DetailCompanyTermsViewController::containerView() {
  if (!containerView_) {
    // The top margin puts the running spinner 16 points below the title
    // bar, above the document.
    containerView_ = fluent(std::make_shared<UIStackView>(
                                std::vector<std::shared_ptr<UIView>>{progressView(), webView()}))
                         .withAxis(NSLayoutConstraint::Axis::vertical);
    containerView_->setLayoutMargins({Sizes::spacingM, 0, 0, 0});
    containerView_->setLayoutMarginsRelativeArrangement(true);
  }
  return containerView_;
}

void DetailCompanyTermsViewController::viewDidLoad() {
  DetailSecondaryViewController::viewDidLoad();
  const auto& root = view();
  const auto& container = containerView();
  addConstrainedSubviews(*root, {container});
  NSLayoutConstraint::activate({
      container->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
      container->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      container->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      container->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
  });
  loadDocument();
}

void DetailCompanyTermsViewController::loadDocument() {
  const auto& request = viewModel->documentRequest();
  if (!request) return;
  progressView()->startAnimating();
  webView()->load(request->request());
}

void DetailCompanyTermsViewController::decidePolicyFor(WKWebView&, const WKNavigationAction& action,
                                                       DecisionHandler decisionHandler) {
  if (action.navigationType == WKNavigationType::linkActivated) {
    if (action.request.url) openWebURL(*action.request.url);
    decisionHandler(WKNavigationActionPolicy::cancel);
    return;
  }
  decisionHandler(WKNavigationActionPolicy::allow);
}

void DetailCompanyTermsViewController::didFinish(WKWebView&, const WKNavigation&) {
  progressView()->stopAnimating();
}

void DetailCompanyTermsViewController::didFail(WKWebView&, const WKNavigation&, const WKError&) {
  progressView()->stopAnimating();
}

void DetailCompanyTermsViewController::didFailProvisionalNavigation(WKWebView&, const WKNavigation&,
                                                                    const WKError&) {
  progressView()->stopAnimating();
}
