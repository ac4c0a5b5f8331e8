#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Networking/DocumentRequest.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryWebView.h"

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
    webView_ = DetailSecondaryScreens::makeWebView(
        std::static_pointer_cast<WKNavigationDelegate>(
            std::static_pointer_cast<DetailCompanyTermsViewController>(shared_from_this())),
        "detail-company-terms-web-view", documentConfiguration());
  }
  return webView_;
}

WKWebViewConfiguration DetailCompanyTermsViewController::documentConfiguration() const {
  // The document comes from the service: loaded on the documents' session,
  // which trusts what the service's own requests trust.
  WKWebViewConfiguration configuration;
  configuration.session = viewModel->documentController()->session();
  return configuration;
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
  DetailSecondaryScreens::decideLinkPolicy(action, decisionHandler);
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

std::shared_ptr<UIViewController> ScreenOpener<DetailCompanyTermsViewController>::open(
    const std::shared_ptr<DetailCompanyTermsViewModel>& viewModel) {
  return makeViewController<DetailCompanyTermsViewController>(viewModel);
}
