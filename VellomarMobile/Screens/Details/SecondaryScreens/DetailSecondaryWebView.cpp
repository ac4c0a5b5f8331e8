/*
 * Builds and places the web view that several detail screens share, and runs the loading of a
 * document in it. loadDocument starts the spinner and hands the request to the web view; the
 * delegate calls then end the wait. didFinish stops the spinner directly, while both failure calls
 * go through loadDidFail, so a screen that overrides it sees early and late failures alike.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryWebView.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Networking/DocumentRequest.h"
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

WKWebViewConfiguration documentConfiguration(const DocumentController& documentController) {
  WKWebViewConfiguration configuration;
  configuration.session = documentController.session();
  return configuration;
}

// The handler is called once on either path, as WebKit requires; the return after the cancel keeps
// a tapped link from reaching the allow below. A tapped link without a URL is cancelled too, and
// nothing opens.
void decideLinkPolicy(const WKNavigationAction& action,
                      const WKNavigationDelegate::DecisionHandler& decisionHandler) {
  if (action.navigationType == WKNavigationType::linkActivated) {
    if (action.request.url) openWebURL(*action.request.url);
    decisionHandler(WKNavigationActionPolicy::cancel);
    return;
  }
  decisionHandler(WKNavigationActionPolicy::allow);
}

std::shared_ptr<UIStackView> makeWebContainer(std::vector<std::shared_ptr<UIView>> views) {
  return fluent(std::make_shared<UIStackView>(std::move(views)))
      .withAxis(NSLayoutConstraint::Axis::vertical);
}

void placeWebContainer(UIView& root, const std::shared_ptr<UIStackView>& container,
                       CGFloat sideInset) {
  // The container has to be in root before the constraints are activated, since they need a common
  // ancestor. The trailing inset is negative because it counts inwards: 16 ends the column 16
  // points before root's right edge in a left-to-right layout.
  addConstrainedSubviews(root, {container});
  NSLayoutConstraint::activate({
      container->topAnchor().constraintEqualTo(root.safeAreaLayoutGuide()->topAnchor()),
      container->leadingAnchor().constraintEqualTo(root.leadingAnchor(), sideInset),
      container->trailingAnchor().constraintEqualTo(root.trailingAnchor(), -sideInset),
      container->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
  });
}

}  // namespace DetailSecondaryScreens

void DetailSecondaryDocumentLoading::loadDocument(const std::shared_ptr<DocumentRequest>& request) {
  if (!request) return;
  progressView()->startAnimating();
  webView()->load(request->request());
}

void DetailSecondaryDocumentLoading::didFinish(WKWebView&, const WKNavigation&) {
  progressView()->stopAnimating();
}

void DetailSecondaryDocumentLoading::didFail(WKWebView&, const WKNavigation&, const WKError&) {
  loadDidFail();
}

void DetailSecondaryDocumentLoading::didFailProvisionalNavigation(WKWebView&, const WKNavigation&,
                                                                  const WKError& error) {
  // An interrupted frame load is left out of the log, but still ends in loadDidFail so that the
  // spinner does not keep running.
  if (error.code != WKError::Code::frameLoadInterrupted) logLoadFailure(error);
  loadDidFail();
}
