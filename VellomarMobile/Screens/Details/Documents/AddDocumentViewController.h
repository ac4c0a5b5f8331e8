#pragma once

#include <memory>

#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UITextField.h"
#include "Platform/WebKit/WKWebView.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/AddDocumentOpener.h"

// The add-document form's title bar: Cancel, the title over the subtitle
// (the record's name), and Upload. No operation of the service takes a
// document, so Upload stays disabled: an enabled button would promise an
// upload that never happens.
class AddDocumentTitleBarView : public DetailTitleBarView {
  UI_TYPE_NAME(AddDocumentTitleBarView)

 public:
  explicit AddDocumentTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel)
      : DetailTitleBarView(std::move(viewModel)) {}

  std::shared_ptr<UIView> leadingView() override { return backButton(); }
  std::shared_ptr<UIView> titleView() override { return titleStackView(); }
  std::shared_ptr<UIView> trailingView() override { return trailingButton(); }

  const std::shared_ptr<UIButton>& backButton();
  const std::shared_ptr<UIStackView>& titleStackView();
  const std::shared_ptr<UILabel>& subtitleLabel();
  const std::shared_ptr<ActionLoadingButton>& trailingButton();

  void enableUpload(bool enabled);

 private:
  std::shared_ptr<UIButton> backButton_;
  std::shared_ptr<UIStackView> titleStackView_;
  std::shared_ptr<UILabel> subtitleLabel_;
  std::shared_ptr<ActionLoadingButton> trailingButton_;
};

// The screen after a file was picked for a record: in a scrolling form,
// the file's name, the mandatory document type (from the selector sheet),
// the expiry date (from the selector's date picker) and a preview of the
// file, which the web view draws once the file has passed its checks; a
// file the web view cannot draw (a word-processor or spreadsheet file, an
// archive, a GIF) says so in the preview's place. A file that fails the
// checks shows the panel that says why, with a button to pick another
// file. Nothing of the form can be typed into.
//
// Made with makeViewController<AddDocumentViewController>(viewModel).
class AddDocumentViewController : public BindableViewController<AddDocumentViewModel>,
                                  public WKNavigationDelegate {
  UI_TYPE_NAME(AddDocumentViewController)

 public:
  using BindableViewController::BindableViewController;

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  std::optional<UIColor> navigationBarColor() const override;
  std::shared_ptr<UIView> titleBarView() override { return titleBar(); }
  void bind() override;
  void viewDidLoad() override;
  // A file picked from inside the form replaces the form's file.
  void showAddDocumentViewController(const URL& fileURL) override;

  const std::shared_ptr<AddDocumentTitleBarView>& titleBar();
  const std::shared_ptr<UIStackView>& containerView();
  const std::shared_ptr<UILabel>& documentNameContentView();
  const std::shared_ptr<UIButton>& documentSelectDocumentTypeView();
  const std::shared_ptr<UITextField>& documentSelectDocumentTypeField();
  const std::shared_ptr<UIButton>& documentSelectExpiryDateView();
  const std::shared_ptr<UITextField>& documentSelectExpiryDateField();
  const std::shared_ptr<UIView>& documentPreviewView();
  const std::shared_ptr<WKWebView>& previewWebView();
  const std::shared_ptr<ValidDocumentsView>& validDocumentsView();
  // Says that the file cannot be previewed; hidden while the preview draws.
  const std::shared_ptr<UILabel>& previewUnavailableLabel();

  // WKNavigationDelegate: the preview's load.
  void didFinish(WKWebView& webView, const WKNavigation& navigation) override;
  void didFailProvisionalNavigation(WKWebView& webView, const WKNavigation& navigation,
                                    const WKError& error) override;
  void didFail(WKWebView& webView, const WKNavigation& navigation, const WKError& error) override;

 private:
  void showPreviewUnavailable(bool unavailable);
  void apply(const AddDocumentViewModel::CheckingState& state);
  void reloadPreview();

  std::shared_ptr<AddDocumentTitleBarView> titleBar_;
  std::shared_ptr<UIStackView> containerView_;
  std::shared_ptr<UILabel> documentNameContentView_;
  std::shared_ptr<UIButton> documentSelectDocumentTypeView_;
  std::shared_ptr<UITextField> documentSelectDocumentTypeField_;
  std::shared_ptr<UIButton> documentSelectExpiryDateView_;
  std::shared_ptr<UITextField> documentSelectExpiryDateField_;
  std::shared_ptr<UIView> documentPreviewView_;
  std::shared_ptr<WKWebView> previewWebView_;
  std::shared_ptr<UIActivityIndicatorView> previewProgressView_;
  std::shared_ptr<UILabel> previewUnavailableLabel_;
  std::shared_ptr<ValidDocumentsView> validDocumentsView_;
};
