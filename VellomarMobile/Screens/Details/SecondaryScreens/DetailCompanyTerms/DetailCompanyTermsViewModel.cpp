#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewModel.h"

#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Networking/DocumentRequest.h"

DetailCompanyTermsViewModel::DetailCompanyTermsViewModel(
    PageDependencies pageDependencies, TermsDependencies dependencies, std::string subtitle,
    const std::optional<CompanyAttachment>& termsAttachment,
    std::shared_ptr<SearchesItemViewModel> searchItem,
    std::vector<FloatingActionType> floatingActionItems,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailSecondaryViewModel(std::move(pageDependencies), std::move(subtitle),
                               std::move(searchItem), std::move(floatingActionItems),
                               presentingViewModel),
      dependencies_(std::move(dependencies)) {
  // Always the PDF rendering, whatever the stored file's type.
  if (termsAttachment) {
    documentRequest_ = documentController()->createURLRequest(
        termsAttachment->fileUrl, termsAttachment->fileName, DocumentFormat::pdf);
  }
}

std::shared_ptr<DocumentController> DetailCompanyTermsViewModel::documentController() const {
  return dependencies_.get<HasDocumentController>().documentController();
}
