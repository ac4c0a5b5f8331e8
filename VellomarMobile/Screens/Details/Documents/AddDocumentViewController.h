#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/AddDocumentOpener.h"

class AddDocumentTitleBarView;
class UIActivityIndicatorView;
class UIButton;
class UILabel;
class UIStackView;
class UITextField;
class ValidDocumentsView;
class WKWebView;

// The screen after a file was picked for a record: in a scrolling form,
// the file's name, the mandatory document type (from the selector sheet),
// the expiry date (from the selector's date picker) and a preview of the
// file, which the web view draws once the file has passed its checks; a
// file the web view cannot draw (a word-processor or spreadsheet file, an
// archive, a GIF) says so in the preview's place. A file that fails the
// checks shows the panel that says why, with a button to pick another
// file. Nothing of the form can be typed into.
//
// The screen (AddDocumentViewController.cpp) holds the title bar, the
// scrolling form and the error panel; the form's rows and its preview are
// built in AddDocumentForm.cpp and AddDocumentPreview.cpp.
//
// Made with makeViewController<AddDocumentViewController>(viewModel).
class AddDocumentViewController : public BindableViewController<AddDocumentViewModel> {
  UI_TYPE_NAME(AddDocumentViewController)

 public:
  using BindableViewController::BindableViewController;

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  std::optional<UIColor> navigationBarColor() const override;
  std::shared_ptr<UIView> titleBarView() override;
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

 private:
  // Told of the preview's load by the web view; shows the unavailable text
  // when the web view cannot draw the file.
  class PreviewNavigationDelegate;

  void showFileName(const std::string& name);
  void showExpiryDate(const std::optional<Date>& date);
  void showDocumentType(const std::optional<AttachmentCategory>& category);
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
  std::shared_ptr<PreviewNavigationDelegate> previewNavigationDelegate_;
};
