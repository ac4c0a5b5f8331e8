#pragma once

#include <memory>
#include <string>

#include "Platform/Net/URLRequest.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"

// Shows one document full screen in a web view: a bar with Done and the
// document's name over the document (a PDF page under page, an image, or a
// page's text), with an activity indicator until the web view has finished
// or failed. Loads the request it is given once, when its view loads; the
// request decides what credential goes along (see DocumentController).
class DocumentViewerViewController : public ViewController, public WKNavigationDelegate {
  UI_TYPE_NAME(DocumentViewerViewController)

 public:
  DocumentViewerViewController(std::string title, URLRequest request);

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  void viewDidLoad() override;

  const std::shared_ptr<WKWebView>& webView() const { return webView_; }
  const std::shared_ptr<UIActivityIndicatorView>& progressView() const { return progressView_; }

  // WKNavigationDelegate
  void didFinish(WKWebView& webView, const WKNavigation& navigation) override;
  void didFail(WKWebView& webView, const WKNavigation& navigation, const WKError& error) override;
  void didFailProvisionalNavigation(WKWebView& webView, const WKNavigation& navigation,
                                    const WKError& error) override;

 private:
  std::string title_;
  URLRequest request_;
  std::shared_ptr<WKWebView> webView_;
  std::shared_ptr<UIActivityIndicatorView> progressView_;
  std::shared_ptr<UILabel> messageLabel_;
};
