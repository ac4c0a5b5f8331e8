#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/WebKit/WKWebView.h"

class DocumentController;
class DocumentRequest;

// What the screens that show a page in a web view (the summary, the
// company terms, the resume) share.
namespace DetailSecondaryScreens {

// A web view whose page starts 16 points down and scrolls clear of the
// Call bar and the plus button at its end, without a scroll indicator,
// reporting to `delegate`.
std::shared_ptr<WKWebView> makeWebView(
    std::weak_ptr<WKNavigationDelegate> delegate, const std::string& identifier,
    WKWebViewConfiguration configuration = WKWebViewConfiguration());

// A web view configuration that loads on the documents' session, which
// trusts what the service's own requests trust.
WKWebViewConfiguration documentConfiguration(const DocumentController& documentController);

// A tapped link in the page opens outside, and only a web address; the web
// view itself follows no link. Anything else loads.
void decideLinkPolicy(const WKNavigationAction& action,
                      const WKNavigationDelegate::DecisionHandler& decisionHandler);

// The column the web view stands in, the views one under the other.
std::shared_ptr<UIStackView> makeWebContainer(std::vector<std::shared_ptr<UIView>> views);
// Puts the column on the screen: from the top of the safe area to the
// bottom of the screen, `sideInset` points in from either side.
void placeWebContainer(UIView& root, const std::shared_ptr<UIStackView>& container,
                       CGFloat sideInset = 0);

}  // namespace DetailSecondaryScreens

// A screen that loads a document of the service into its web view: the
// spinner runs from the request until the page shows or the load fails
// (before or after it began to show), and then stops; `loadDidFail` adds
// what the screen shows on a failure. A document that could not be shown
// is logged with the web view's reason (`logLoadFailure`); one handed to
// the browser shows there. Without a request nothing loads and the spinner
// stays still. The screen is the web view's delegate.
class DetailSecondaryDocumentLoading : public WKNavigationDelegate {
 public:
  virtual const std::shared_ptr<UIActivityIndicatorView>& progressView() = 0;
  virtual const std::shared_ptr<WKWebView>& webView() = 0;

  void didFinish(WKWebView& webView, const WKNavigation& navigation) override;
  void didFail(WKWebView& webView, const WKNavigation& navigation, const WKError& error) override;
  void didFailProvisionalNavigation(WKWebView& webView, const WKNavigation& navigation,
                                    const WKError& error) override;

 protected:
  void loadDocument(const std::shared_ptr<DocumentRequest>& request);
  virtual void loadDidFail() { progressView()->stopAnimating(); }
  virtual void logLoadFailure(const WKError& error) = 0;
};

// The spinner and the web view of a screen that loads a document of the
// service, each made on first use: the web view on the documents' session
// (the view model's `documentController()`), reporting to the screen. Both
// are named after `Screen::documentIdentifier` ("-progress", "-web-view").
template <class Screen>
class DetailSecondaryDocumentViews : public DetailSecondaryDocumentLoading {
 public:
  const std::shared_ptr<UIActivityIndicatorView>& progressView() override {
    if (!progressView_) {
      progressView_ =
          std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium);
      progressView_->setAccessibilityIdentifier(std::string(Screen::documentIdentifier) +
                                                "-progress");
    }
    return progressView_;
  }
  const std::shared_ptr<WKWebView>& webView() override {
    if (!webView_) {
      auto& screen = static_cast<Screen&>(*this);
      webView_ = DetailSecondaryScreens::makeWebView(
          std::static_pointer_cast<Screen>(screen.shared_from_this()),
          std::string(Screen::documentIdentifier) + "-web-view",
          DetailSecondaryScreens::documentConfiguration(*screen.viewModel->documentController()));
    }
    return webView_;
  }

 protected:
  void logLoadFailure(const WKError& error) override {
    static_cast<Screen&>(*this).viewModel->logAnyError(
        std::make_exception_ptr(std::runtime_error(error.description)));
  }

 private:
  std::shared_ptr<UIActivityIndicatorView> progressView_;
  std::shared_ptr<WKWebView> webView_;
};
