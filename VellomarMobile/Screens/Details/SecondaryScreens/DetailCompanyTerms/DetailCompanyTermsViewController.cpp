#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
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
        "detail-company-terms-web-view",
        DetailSecondaryScreens::documentConfiguration(*viewModel->documentController()));
  }
  return webView_;
}

const std::shared_ptr<UIStackView>& DetailCompanyTermsViewController::containerView() {
  if (!containerView_) {
    // The top margin puts the running spinner 16 points below the title
    // bar, above the document.
    containerView_ = DetailSecondaryScreens::makeWebContainer({progressView(), webView()});
    containerView_->setLayoutMargins({Sizes::spacingM, 0, 0, 0});
    containerView_->setLayoutMarginsRelativeArrangement(true);
  }
  return containerView_;
}

void DetailCompanyTermsViewController::viewDidLoad() {
  DetailSecondaryViewController::viewDidLoad();
  DetailSecondaryScreens::placeWebContainer(*view(), containerView());
  loadDocument(viewModel->documentRequest());
}

void DetailCompanyTermsViewController::decidePolicyFor(WKWebView&, const WKNavigationAction& action,
                                                       DecisionHandler decisionHandler) {
  DetailSecondaryScreens::decideLinkPolicy(action, decisionHandler);
}

std::shared_ptr<UIViewController> ScreenOpener<DetailCompanyTermsViewController>::open(
    const std::shared_ptr<DetailCompanyTermsViewModel>& viewModel) {
  return makeViewController<DetailCompanyTermsViewController>(viewModel);
}
