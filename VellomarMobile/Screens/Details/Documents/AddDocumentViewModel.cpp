/*
 * Checks the picked file on a queue of its own and holds what the user chooses for it. didInit()
 * subscribes to fileURL, so a new URL leads to check(), which publishes checking, reads size and
 * type on checkQueue_ and publishes the result from the main queue. Choices made in the selector
 * arrive as published values, and a date is taken only while choosingExpiryDate_ says this form
 * asked for one. The subscriptions are made in didInit() and not in the constructor, because they
 * need a weak pointer to a model that a shared_ptr already owns.
 */
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewModel.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "Platform/Foundation/String.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/AppConfiguration.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/ImageActionSheetPresenter.h"

namespace {

// The file's name as the form shows it: its bytes as they are in the path,
// with replacement characters where they are no text.
std::string shownFileName(const URL& url) {
  return stringDecodingUTF8(url.lastPathComponent());
}

}  // namespace

AddDocumentViewModel::AddDocumentViewModel(
    PageDependencies pageDependencies, AddDocumentDependencies dependencies,
    std::optional<std::string> subtitle, URL url, VellomarAPI::SearchRecordType entityType,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : PageViewModel(std::move(pageDependencies), presentingViewModel),
      fileURL(this, url),
      recordType(entityType),
      dependencies_(std::move(dependencies)),
      subtitle_(std::move(subtitle)),
      checkQueue_("AddDocumentChecks", DispatchQoS::utility) {
  fileName = shownFileName(url);
  // Reads dependencies_ and not the parameter, which has been moved from. The list is fetched
  // once, so it reflects the user at the time the form was made.
  attachmentCategories_ = attachmentCategoriesOf(dependencies_.get<HasAPIController>(), recordType);
}

void AddDocumentViewModel::didInit() {
  PageViewModel::didInit();
  std::weak_ptr<AddDocumentViewModel> weak = sharedAs<AddDocumentViewModel>();
  // There is no dropFirst here, unlike on the selector's streams below, so the first value
  // delivered, the file the form was opened with, is checked too.
  fileURL.publisher()
      .receive(viewModelQueue())
      .sink([weak](const URL& url) {
        if (auto self = weak.lock()) self->check(url);
      })
      .store(notifierSubscriptions);
  if (const auto selector = selectorController()) {
    selector->selectedOption.publisher()
        .dropFirst()
        .receive(viewModelQueue())
        .sink([weak](const std::optional<SelectorChoice>& choice) {
          auto self = weak.lock();
          if (!self || !choice) return;
          // A document type is taken whenever one is chosen, but a date needs the flag. The flag
          // falls with the first date, so a later one is ignored until selectExpiryDate() raises
          // it again.
          if (const auto* type = std::get_if<SelectorChoice::chooseDocumentType>(&choice->value)) {
            self->selectedAttachmentCategory = type->value;
          } else if (const auto* date = std::get_if<SelectorChoice::date>(&choice->value);
                     date && self->choosingExpiryDate_) {
            self->choosingExpiryDate_ = false;
            self->selectedExpiryDate = date->value;
          }
        })
        .store(notifierSubscriptions);
    // A selector closed without a choice was not this form's to answer.
    selector->selectorMessage.publisher()
        .dropFirst()
        .receive(viewModelQueue())
        .sink([weak](const std::optional<SelectorMessage>& message) {
          auto self = weak.lock();
          if (self && !message) self->choosingExpiryDate_ = false;
        })
        .store(notifierSubscriptions);
  }
}

// False can mean too large or unreadable; failure is filled in just for the second, so an
// oversized file is refused without a log entry.
bool AddDocumentViewModel::validSizeForLocalFilePath(const URL& url, std::string* failure) {
  std::error_code error;
  const std::filesystem::path path(url.path());
  const auto status = std::filesystem::status(path, error);
  // A folder or a missing path ends here as well, since neither is a regular file. The error_code
  // overloads report trouble without throwing.
  if (error || !std::filesystem::is_regular_file(status)) {
    if (failure) *failure = "Failed to get file attributes for local path: " + url.path();
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    if (failure) *failure = "Failed to get a size attribute from path: " + url.path();
    return false;
  }
  // The limit itself still passes: with a limit of 1000 bytes, a file of 1000 is accepted and one
  // of 1001 is not.
  return static_cast<std::uint64_t>(size) <= Sizes::limitFileSize;
}

// The extension must equal an entry of the list exactly, and a name without an extension fails
// whatever the list holds.
bool AddDocumentViewModel::validTypeForLocalFilePath(const URL& url) {
  const std::string extension = url.pathExtension();
  const auto& supported = AppConfiguration::listSupportedFileTypes();
  return !extension.empty() &&
         std::find(supported.begin(), supported.end(), extension) != supported.end();
}

void AddDocumentViewModel::check(const URL& url) {
  checkingState = CheckingState::checking();
  fileName = shownFileName(url);
  // The number tells a late result from a current one. If file A starts check 1 and file B starts
  // check 2 before A is done, A's result arrives with 1 while checks_ is 2 and is dropped.
  const std::uint64_t check = ++checks_;
  std::weak_ptr<AddDocumentViewModel> weak = sharedAs<AddDocumentViewModel>();
  // The URL is captured by value because the reference may be gone when the queue gets to it; the
  // weak pointer lets the model go away during a slow file read.
  checkQueue_.async([weak, check, url] {
    std::string failure;
    const bool validSize = validSizeForLocalFilePath(url, &failure);
    const bool validType = validTypeForLocalFilePath(url);
    DispatchQueue::main().async([weak, check, validSize, validType, failure] {
      auto self = weak.lock();
      if (!self || check != self->checks_) return;
      if (!failure.empty()) {
        if (const auto logging = self->loggingController()) logging->debug(failure);
      }
      self->checkingState = validSize && validType
                                ? CheckingState::valid()
                                : CheckingState::invalidate(validSize, validType);
    });
  });
}

void AddDocumentViewModel::selectDocumentType() {
  if (const auto selector = selectorController()) {
    selector->chooseDocumentType(selectedAttachmentCategory.get(), attachmentCategories_);
  }
}

// An open selector is left alone. After chooseDate the flag is set from whether a message is now
// up, so a request that opened nothing does not claim a later date.
void AddDocumentViewModel::selectExpiryDate() {
  const auto selector = selectorController();
  if (!selector || selector->selectorMessage.get()) return;
  selector->chooseDate(selectedExpiryDate.get());
  choosingExpiryDate_ = selector->selectorMessage.get().has_value();
}

// The assignment alone starts a new check through the subscription; a document type or date
// already chosen is kept for the new file.
void AddDocumentViewModel::updateNewFileURL(const URL& url) {
  fileURL = url;
}

// Clearing the value makes the next documentActionTapped() a change again, from nullopt to
// isShowingAddDocument.
void AddDocumentViewModel::childViewModelDidDismiss(DismissMode) {
  displayState = std::nullopt;
}

// The form does not close itself but reports to its presenter as a dismissed child; with no
// presenter the tap does nothing.
void AddDocumentViewModel::titleBarLeadingButtonTapped() {
  if (const auto presenting = presentingViewModel()) {
    presenting->childViewModelDidDismiss(DismissMode::manual);
  }
}

void AddDocumentViewModel::cameraActionTapped() {
  std::cout << "Camera tapped" << std::endl;
}

void AddDocumentViewModel::photoLibraryActionTapped() {
  std::cout << "Photo Library tapped" << std::endl;
}

void AddDocumentViewModel::documentActionTapped() {
  displayState = DisplayState::isShowingAddDocument;
}

void AddDocumentViewModel::addDocumentButtonTapped() {
  openAddDocumentActionSheet();
}
