#pragma once

#include <memory>

#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryWebView.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCompanyTermsOpener.h"

// The company terms screen: the terms document in a web view under the
// title bar, with a spinner 16 points below the title bar while it loads.
// The document is asked for once, when the view loads; without a request
// (no attachment) the page stays empty and no spinner shows. A finished or
// failed load (an unreachable host too) stops the spinner; the document
// scrolls clear of the Call bar and the plus button. A tapped link opens
// outside, and only a web address.
//
// Made with makeViewController<DetailCompanyTermsViewController>(viewModel)
// and pushed by the company's Details tab.
class DetailCompanyTermsViewController
    : public DetailSecondaryViewController<DetailCompanyTermsViewModel,
                                           DetailCompanyTermsTitleBarView>,
      public DetailSecondaryDocumentViews<DetailCompanyTermsViewController> {
  UI_TYPE_NAME(DetailCompanyTermsViewController)

 public:
  static constexpr const char* documentIdentifier = "detail-company-terms";

  using DetailSecondaryViewController::DetailSecondaryViewController;

  void viewDidLoad() override;

  const std::shared_ptr<UIStackView>& containerView();

  // WKNavigationDelegate
  void decidePolicyFor(WKWebView& webView, const WKNavigationAction& action,
                       DecisionHandler decisionHandler) override;

 private:
  std::shared_ptr<UIStackView> containerView_;
};
