/*
 * Shows the company terms document in a web view with a progress view stacked above it. The
 * container is put in place before the document request is loaded, and link decisions go to the
 * shared helper.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"

const std::shared_ptr<UIStackView>& DetailCompanyTermsViewController::containerView() {
  // Built on first use and kept, so later calls return the same stack.
  if (!containerView_) {
    // The top margin puts the running spinner 16 points below the title
    // bar, above the document.
    containerView_ = DetailSecondaryScreens::makeWebContainer({progressView(), webView()});
    containerView_->setLayoutMargins({Sizes::spacingM, 0, 0, 0});
    // Without this flag a stack view ignores its layout margins when arranging its views.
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
  // WebKit expects one answer per action; the helper receives the handler, so do not call it here
  // as well.
  DetailSecondaryScreens::decideLinkPolicy(action, decisionHandler);
}

std::shared_ptr<UIViewController> ScreenOpener<DetailCompanyTermsViewController>::open(
    const std::shared_ptr<DetailCompanyTermsViewModel>& viewModel) {
  return makeViewController<DetailCompanyTermsViewController>(viewModel);
}
