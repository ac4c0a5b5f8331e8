#pragma once

#include <memory>
#include <string>

#include "Platform/Foundation/URL.h"
#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"

class AddDocumentViewModel;
class DocumentsItemViewModel;
class PresentingViewModel;
struct DocumentAttachment;

// The part of the view-model builder that makes the rows of the record
// documents tabs and the add-document form. Every call makes new objects.
class DocumentViewModelBuilder {
 public:
  virtual ~DocumentViewModelBuilder() = default;

  // The row of one document.
  virtual std::shared_ptr<DocumentsItemViewModel> createDocumentsItemViewModel(
      const DocumentAttachment& attachment) = 0;
  // The add-document form for a picked file and a record of the kind, with
  // the subtitle (as a rule the record's name).
  virtual std::shared_ptr<AddDocumentViewModel> createAddDocumentViewModel(
      const std::string& subtitle, const URL& fileURL, VellomarAPI::SearchRecordType entityType,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<AddDocumentViewModel> createAddDocumentViewModel(
      const std::string& subtitle, const URL& fileURL, VellomarAPI::SearchRecordType entityType) {
    return createAddDocumentViewModel(subtitle, fileURL, entityType, nullptr);
  }
};
