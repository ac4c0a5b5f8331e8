#pragma once

#include <memory>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSummary/DetailSummaryTitleBarView.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSummaryOpener.h"

// The summary screen of a record: the summary's HTML in a web view under
// the title bar, with a mobile viewport, the system font and no body
// margin (a style sheet in front of the fragment; the fragment itself is
// loaded as it stands and none of its scripts run). The page scrolls
// inside the web view, 16 points below the title bar and, while it is
// taller than the screen, with room at the end to clear the Call bar and
// the plus button; a page shorter than the screen has no such room. A
// tapped link opens outside, and only a web address.
//
// Made with makeViewController<DetailSummaryViewController>(viewModel) and
// pushed by the record's Details tab.
class DetailSummaryViewController
    : public DetailSecondaryViewController<DetailSummaryViewModel, DetailSummaryTitleBarView>,
      public WKNavigationDelegate {
  UI_TYPE_NAME(DetailSummaryViewController)

 public:
  using DetailSecondaryViewController::DetailSecondaryViewController;

  void viewDidLoad() override;

  // The stack that holds the web view; made, with the web view loading the
  // summary, on first read.
  const std::shared_ptr<UIStackView>& containerView();
  const std::shared_ptr<WKWebView>& webView();
  // The container's height after the last load, below the required edges.
  const std::shared_ptr<NSLayoutConstraint>& contentHeightConstraint() const {
    return contentHeightConstraint_;
  }

  // WKNavigationDelegate
  void decidePolicyFor(WKWebView& webView, const WKNavigationAction& action,
                       DecisionHandler decisionHandler) override;
  void didFinish(WKWebView& webView, const WKNavigation& navigation) override;
  void contentHeightDidChange(WKWebView& webView, CGFloat height) override;

 private:
  // Gives the page room at its end only while it is taller than the area.
  void fitContentSize(CGFloat contentHeight);

  std::shared_ptr<UIStackView> containerView_;
  std::shared_ptr<WKWebView> webView_;
  std::shared_ptr<NSLayoutConstraint> contentHeightConstraint_;
};
