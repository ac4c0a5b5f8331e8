/*
 * Turns the company's terms attachment, when there is one, into a PDF request made by the document
 * controller from the screen's dependencies.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCompanyTerms/DetailCompanyTermsViewModel.h"

#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Networking/DocumentRequest.h"

std::shared_ptr<DocumentRequest> DetailCompanyTermsViewModel::makeDocumentRequest() const {
  // Always the PDF rendering, whatever the stored file's type.
  if (!data.termsAttachment) return nullptr;
  return documentController()->createURLRequest(
      data.termsAttachment->fileUrl, data.termsAttachment->fileName, DocumentFormat::pdf);
}

// Also runs while the view model is still being constructed, through the initializer of
// documentRequest_, so it may rely only on base class state.
std::shared_ptr<DocumentController> DetailCompanyTermsViewModel::documentController() const {
  return needed().get<HasDocumentController>().documentController();
}
