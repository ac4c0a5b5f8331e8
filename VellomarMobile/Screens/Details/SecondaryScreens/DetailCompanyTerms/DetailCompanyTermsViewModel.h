#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controllers/API/APIDependencyProtocols.h"
#include "VellomarMobile/Models/Companies/CompanyAttachment.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

class DocumentController;
class DocumentRequest;

// What the company terms screen shows: the company's terms attachment, if
// it has one.
struct DetailCompanyTerms {
  std::optional<CompanyAttachment> termsAttachment;
};

// The company terms screen: the request for the PDF rendering of the
// terms attachment, built once at creation for the screen's web view to
// load. None without an attachment or when its file URL is no URL (or no
// session is registered): the screen then stays empty. The request carries
// the session's token only to the API host over https (see
// DocumentRequest).
class DetailCompanyTermsViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, DetailCompanyTerms,
                                          HasDocumentController> {
 public:
  using DetailSecondaryDataViewModel::DetailSecondaryDataViewModel;

  std::shared_ptr<DocumentController> documentController() const;
  const std::shared_ptr<DocumentRequest>& documentRequest() const { return documentRequest_; }

 private:
  std::shared_ptr<DocumentRequest> makeDocumentRequest() const;

  const std::shared_ptr<DocumentRequest> documentRequest_ = makeDocumentRequest();
};
