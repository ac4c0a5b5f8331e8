#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DocumentsItemViewModel.h"

std::shared_ptr<DocumentsItemViewModel> StateController::createDocumentsItemViewModel(
    const DocumentAttachment& attachment) {
  return std::make_shared<DocumentsItemViewModel>(shared_from_this(), attachment);
}

std::shared_ptr<AddDocumentViewModel> StateController::createAddDocumentViewModel(
    const std::string& subtitle, const URL& fileURL, VellomarAPI::SearchRecordType entityType,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return makeViewModel<AddDocumentViewModel>(shared_from_this(),
                                             std::optional<std::string>(subtitle), fileURL,
                                             entityType, presentingViewModel);
}
