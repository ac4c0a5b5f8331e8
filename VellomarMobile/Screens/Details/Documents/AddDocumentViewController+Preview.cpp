/*
 * Stacks the web view, the spinner and the unavailable text in one container and switches between
 * them. reloadPreview() resets them and starts loading the model's fileURL; the web view reports
 * the outcome to the nested delegate, whose callbacks end in showPreviewUnavailable().
 * documentPreviewView() has to run before either method, because it is what creates
 * previewProgressView_, which both use without a null check.
 */
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewController.h"

#include <exception>
#include <stdexcept>

#include "Platform/Net/URLRequest.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

// The add-document screen's preview of the file: the web view that draws
// it, the spinner until it did, and the text that says it cannot.

class AddDocumentViewController::PreviewNavigationDelegate : public WKNavigationDelegate {
 public:
  explicit PreviewNavigationDelegate(const std::shared_ptr<AddDocumentViewController>& screen)
      : screen_(screen) {}

  void didFinish(WKWebView&, const WKNavigation&) override { show(false); }
  // A file that cannot be shown is logged with the web view's reason.
  void didFailProvisionalNavigation(WKWebView&, const WKNavigation&,
                                    const WKError& error) override {
    if (auto screen = screen_.lock()) {
      // logAnyError is given an exception_ptr, so the web view's description is wrapped in a
      // runtime_error without throwing it.
      screen->viewModel->logAnyError(
          std::make_exception_ptr(std::runtime_error(error.description)));
    }
    show(true);
  }
  // A load that breaks after its content began to arrive shows the same text, but without a log
  // entry.
  void didFail(WKWebView&, const WKNavigation&, const WKError&) override { show(true); }

 private:
  void show(bool unavailable) {
    if (auto screen = screen_.lock()) screen->showPreviewUnavailable(unavailable);
  }

  // The screen owns this delegate, so the way back is weak; a callback that comes after the screen
  // is gone does nothing.
  std::weak_ptr<AddDocumentViewController> screen_;
};

const std::shared_ptr<WKWebView>& AddDocumentViewController::previewWebView() {
  if (!previewWebView_) {
    previewWebView_ = std::make_shared<WKWebView>();
    // The preview shows the file; it takes no touches.
    previewWebView_->setUserInteractionEnabled(false);
    previewWebView_->setBackgroundColor(Colors::backgroundPrimary());
    // The screen keeps the delegate in a field, so it stays alive whether or not the web view
    // holds on to it.
    previewNavigationDelegate_ = std::make_shared<PreviewNavigationDelegate>(
        std::static_pointer_cast<AddDocumentViewController>(shared_from_this()));
    previewWebView_->setNavigationDelegate(previewNavigationDelegate_);
  }
  return previewWebView_;
}

const std::shared_ptr<UILabel>& AddDocumentViewController::previewUnavailableLabel() {
  if (!previewUnavailableLabel_) {
    previewUnavailableLabel_ =
        fluent(std::make_shared<UILabel>())
            .withText(Translatable::localized("add-document-preview-unavailable"))
            .withFont(Fonts::textEntry())
            .withTextColor(Colors::textSecondary())
            .withTextAlignment(NSTextAlignment::center)
            .withMaxLines(0)
            .get();
    // Hidden at first, so an empty preview does not claim a failure before a load has ended.
    previewUnavailableLabel_->setHidden(true);
  }
  return previewUnavailableLabel_;
}

// True shows the text and hides the web view, false does the reverse. Success and failure both
// come through here, so the spinner stops either way.
void AddDocumentViewController::showPreviewUnavailable(bool unavailable) {
  previewProgressView_->stopAnimating();
  previewUnavailableLabel()->setHidden(!unavailable);
  previewWebView()->setHidden(unavailable);
}

const std::shared_ptr<UIView>& AddDocumentViewController::documentPreviewView() {
  if (!documentPreviewView_) {
    documentPreviewView_ =
        fluent(std::make_shared<UIView>()).withBackgroundColor(Colors::backgroundPrimary()).get();
    previewProgressView_ = std::make_shared<UIActivityIndicatorView>();
    // The views must be in the container before the constraints below are activated, since a
    // constraint needs a common ancestor. Later subviews are drawn on top, which puts the spinner
    // and the text above the web view.
    addConstrainedSubviews(*documentPreviewView_,
                           {previewWebView(), previewProgressView_, previewUnavailableLabel()});
    NSLayoutConstraint::activate(fill(*previewWebView(), *documentPreviewView_));
    // The trailing constant is negative because a positive one would push the edge outwards: with
    // a spacing of 16 in a container 390 wide, the label runs from 16 to 374.
    NSLayoutConstraint::activate({
        previewUnavailableLabel()->topAnchor().constraintEqualTo(documentPreviewView_->topAnchor(),
                                                                 Sizes::spacingL),
        previewUnavailableLabel()->leadingAnchor().constraintEqualTo(
            documentPreviewView_->leadingAnchor(), Sizes::spacingM),
        previewUnavailableLabel()->trailingAnchor().constraintEqualTo(
            documentPreviewView_->trailingAnchor(), -Sizes::spacingM),
        previewProgressView_->centerXAnchor().constraintEqualTo(
            documentPreviewView_->centerXAnchor()),
        previewProgressView_->topAnchor().constraintEqualTo(documentPreviewView_->topAnchor(),
                                                            Sizes::spacingM),
    });
  }
  return documentPreviewView_;
}

// An earlier file may have left the text showing and the web view hidden, so both are put back
// before the new load; the delegate swaps them again if this file cannot be drawn.
void AddDocumentViewController::reloadPreview() {
  // Only a file that passed its checks is read, in the web view's background.
  previewProgressView_->stopAnimating();
  previewUnavailableLabel()->setHidden(true);
  previewWebView()->setHidden(false);
  previewWebView()->load(URLRequest(viewModel->fileURL.get()));
}
