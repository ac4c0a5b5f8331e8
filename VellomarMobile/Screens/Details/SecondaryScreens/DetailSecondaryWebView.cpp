#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryWebView.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Networking/URLHelpers.h"

namespace DetailSecondaryScreens {

std::shared_ptr<WKWebView> makeWebView(std::weak_ptr<WKNavigationDelegate> delegate,
                                       const std::string& identifier,
                                       WKWebViewConfiguration configuration) {
  auto webView = std::make_shared<WKWebView>(CGRect{}, std::move(configuration));
  const auto& scroll = webView->scrollView();
  scroll->setContentInset({Sizes::spacingM, 0, Sizes::scrollInsetBottom, 0});
  scroll->setShowsVerticalScrollIndicator(false);
  webView->setNavigationDelegate(std::move(delegate));
  webView->setAccessibilityIdentifier(identifier);
  return webView;
}

void decideLinkPolicy(const WKNavigationAction& action,
                      const WKNavigationDelegate::DecisionHandler& decisionHandler) {
  if (action.navigationType == WKNavigationType::linkActivated) {
    if (action.request.url) openWebURL(*action.request.url);
    decisionHandler(WKNavigationActionPolicy::cancel);
    return;
  }
  decisionHandler(WKNavigationActionPolicy::allow);
}

}  // namespace DetailSecondaryScreens
