#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/URL.h"
#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/DocumentsViewModel.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"
#include "VellomarMobile/Models/User/AttachmentCategory.h"

namespace VellomarAPI {
enum class SearchRecordType;
}

// The add-document form for a file picked on a record screen: the file's
// name, its size and type checks, the document types (attachment
// categories) the user's account defines for the record's kind, and the
// type the user chose. It sends nothing: no operation of the service takes
// a document, so the form's Upload stays without effect (see the screen).
//
// The checks look at the file's directory entry only, never at its bytes,
// on a background queue: it must be a regular file of at most 26,214,400
// bytes whose extension is one of the supported upload types exactly
// (letter case counts). The result comes back on the main queue; a file
// replaced meanwhile drops the old result. File paths go to the debug log
// only.
//
// Made by the view-model builder (createAddDocumentViewModel). Main thread.
class AddDocumentViewModel : public PageViewModel,
                             public DetailTitleBarViewModel,
                             public DocumentsViewModel,
                             public AddDocumentActionSheetViewModel<AddDocumentViewModel> {
 public:
  struct CheckingState {
    enum class Kind { invalidate, checking, valid };
    Kind kind = Kind::checking;
    // For `invalidate`: which checks passed (never both).
    bool validSize = false;
    bool validType = false;

    static CheckingState checking() { return {}; }
    static CheckingState valid() { return {Kind::valid, true, true}; }
    static CheckingState invalidate(bool validSize, bool validType) {
      return {Kind::invalidate, validSize, validType};
    }
    friend bool operator==(const CheckingState&, const CheckingState&) = default;
  };
  using DisplayState = AddDocumentDisplayState;
  using AddDocumentDependencies = Dependencies<HasAPIController>;

  template <class Root>
  AddDocumentViewModel(const std::shared_ptr<Root>& dependencies,
                       std::optional<std::string> subtitle, URL fileURL,
                       VellomarAPI::SearchRecordType entityType,
                       const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : AddDocumentViewModel(PageDependencies(dependencies), AddDocumentDependencies(dependencies),
                             std::move(subtitle), std::move(fileURL), entityType,
                             presentingViewModel) {}
  AddDocumentViewModel(PageDependencies pageDependencies, AddDocumentDependencies dependencies,
                       std::optional<std::string> subtitle, URL fileURL,
                       VellomarAPI::SearchRecordType entityType,
                       const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  // Every assignment is published, an equal one too.
  Published<std::optional<DisplayState>> displayState{this, std::nullopt};
  Published<URL> fileURL;
  Published<CheckingState> checkingState{this, CheckingState::checking()};
  // The file's last path component.
  Published<std::string> fileName{this, ""};
  Published<std::optional<AttachmentCategory>> selectedAttachmentCategory{this, std::nullopt};
  // The day the document expires; none until one is picked (or after the
  // date was removed).
  Published<std::optional<Date>> selectedExpiryDate{this, std::nullopt};
  // The text of the expiry date's row for a date: the short date, empty for
  // none.
  static std::string expiryDateText(const std::optional<Date>& date);
  const VellomarAPI::SearchRecordType recordType;

  // The document types offered, in the user's order (empty while the
  // signed-in user is not loaded).
  const std::vector<AttachmentCategory>& attachmentCategories() const {
    return attachmentCategories_;
  }

  // The size check (a regular file of at most the limit) and the type check
  // (the extension one of the supported types, exactly).
  static bool validSizeForLocalFilePath(const URL& url, std::string* failure = nullptr);
  static bool validTypeForLocalFilePath(const URL& url);

  // Offers the document types in the selector sheet.
  virtual void selectDocumentType();
  // Offers the date selector at the expiry date; the day picked there (or
  // none, when the date is removed) becomes the expiry date. Only a date
  // chosen in the selector this form opened is taken.
  virtual void selectExpiryDate();
  // Makes another picked file the form's file, and checks it.
  virtual void updateNewFileURL(const URL& url);
  void childViewModelDidDismiss(DismissMode mode) override;

  // DetailTitleBarViewModel: Cancel closes the form (a manual dismissal);
  // Upload does nothing.
  std::optional<std::string> subtitleBar() const override { return subtitle_; }
  void titleBarLeadingButtonTapped() override;

  // DocumentsViewModel: the error panel's button picks another file.
  void addDocumentButtonTapped() override;

  // AddDocumentActionSheetViewModel
  std::string addDocumentSubtitle() const { return subtitle_.value_or(""); }
  VellomarAPI::SearchRecordType entityType() const { return recordType; }
  virtual void cameraActionTapped();
  virtual void photoLibraryActionTapped();
  virtual void documentActionTapped();

  void didInit() override;

 private:
  // The document types the signed-in user's account defines for the kind;
  // empty while no user is loaded.
  static std::vector<AttachmentCategory> attachmentCategoriesOf(HasAPIController& apis,
                                                                VellomarAPI::SearchRecordType type);
  void check(const URL& url);

  AddDocumentDependencies dependencies_;
  std::optional<std::string> subtitle_;
  std::vector<AttachmentCategory> attachmentCategories_;
  DispatchQueue checkQueue_;
  std::uint64_t checks_ = 0;
  // The open selector is this form's date selector.
  bool choosingExpiryDate_ = false;
};
