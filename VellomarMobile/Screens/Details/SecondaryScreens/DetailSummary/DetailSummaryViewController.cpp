/*
 * Shows a record's summary HTML in a web view and fits the layout to the height the page reports.
 * Views are made on demand: viewDidLoad() asks for the container, which asks for the web view,
 * which starts the load. Both the end of the load and later height changes lead to
 * fitContentSize().
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSummary/DetailSummaryViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/WebViewText.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryWebView.h"

const std::shared_ptr<WKWebView>& DetailSummaryViewController::webView() {
  if (!webView_) {
    // The delegate is a second base class, so the shared pointer is first cast down to this class
    // and then up to the delegate. shared_from_this() needs an owning shared pointer, so this
    // cannot be called from a constructor.
    webView_ = DetailSecondaryScreens::makeWebView(
        std::static_pointer_cast<WKNavigationDelegate>(
            std::static_pointer_cast<DetailSummaryViewController>(shared_from_this())),
        "detail-summary-web-view");
    // Kept inside the first-use branch, so that later calls do not reload the page and lose the
    // reader's place.
    webView_->loadHTMLString(WebViewText::htmlStringWithFormat(viewModel->data.summaryHTML));
  }
  return webView_;
}

const std::shared_ptr<UIStackView>& DetailSummaryViewController::containerView() {
  if (!containerView_) {
    containerView_ = DetailSecondaryScreens::makeWebContainer({webView()});
  }
  return containerView_;
}

void DetailSummaryViewController::viewDidLoad() {
  DetailSecondaryViewController::viewDidLoad();
  DetailSecondaryScreens::placeWebContainer(*view(), containerView(), Sizes::spacingM);
}

void DetailSummaryViewController::decidePolicyFor(WKWebView&, const WKNavigationAction& action,
                                                  DecisionHandler decisionHandler) {
  DetailSecondaryScreens::decideLinkPolicy(action, decisionHandler);
}

void DetailSummaryViewController::didFinish(WKWebView& webView, const WKNavigation&) {
  fitContentSize(webView.contentHeight());
}

void DetailSummaryViewController::contentHeightDidChange(WKWebView&, CGFloat height) {
  fitContentSize(height);
}

void DetailSummaryViewController::fitContentSize(CGFloat contentHeight) {
  const auto& container = containerView();
  const auto& scroll = webView()->scrollView();
  UIEdgeInsets inset = scroll->contentInset();
  // In a container 600 points high, a page of 450 gets no extra room, while one of 600 or 900 gets
  // the bottom inset.
  inset.bottom = contentHeight < container->bounds().size.height ? 0 : Sizes::scrollInsetBottom;
  scroll->setContentInset(inset);
  // Below the required edges: the container keeps filling the area.
  if (!contentHeightConstraint_) {
    contentHeightConstraint_ = container->heightAnchor().constraintEqualToConstant(contentHeight);
    // The priority is lowered before activation, because UIKit does not let an active required
    // constraint become optional.
    contentHeightConstraint_->setPriority(UILayoutPriority::defaultHigh());
    contentHeightConstraint_->setActive(true);
  } else {
    contentHeightConstraint_->setConstant(contentHeight);
  }
}

std::shared_ptr<UIViewController> ScreenOpener<DetailSummaryViewController>::open(
    const std::shared_ptr<DetailSummaryViewModel>& viewModel) {
  return makeViewController<DetailSummaryViewController>(viewModel);
}
