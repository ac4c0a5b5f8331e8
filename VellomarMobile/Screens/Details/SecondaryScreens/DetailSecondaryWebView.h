#pragma once

#include <memory>
#include <string>

#include "Platform/WebKit/WKWebView.h"

// What the secondary screens that show a page in a web view (the summary,
// the company terms) share.
namespace DetailSecondaryScreens {

// A web view whose page starts 16 points down and scrolls clear of the
// Call bar and the plus button at its end, without a scroll indicator,
// reporting to `delegate`.
std::shared_ptr<WKWebView> makeWebView(
    std::weak_ptr<WKNavigationDelegate> delegate, const std::string& identifier,
    WKWebViewConfiguration configuration = WKWebViewConfiguration());

// A tapped link in the page opens outside, and only a web address; the web
// view itself follows no link. Anything else loads.
void decideLinkPolicy(const WKNavigationAction& action,
                      const WKNavigationDelegate::DecisionHandler& decisionHandler);

}  // namespace DetailSecondaryScreens
