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

// The company terms screen: the request for the PDF rendering of the
// company's terms attachment, built once at creation for the screen's web
// view to load. None without an attachment or when its file URL is no URL
// (or no session is registered): the screen then stays empty. The request
// carries the session's token only to the API host over https (see
// DocumentRequest).
class DetailCompanyTermsViewModel : public DetailSecondaryViewModel {
 public:
  using TermsDependencies = Dependencies<HasDocumentController>;

  template <class Root>
  DetailCompanyTermsViewModel(const std::shared_ptr<Root>& dependencies, std::string subtitle,
                              const std::optional<CompanyAttachment>& termsAttachment,
                              std::shared_ptr<SearchesItemViewModel> searchItem,
                              std::vector<FloatingActionType> floatingActionItems,
                              const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : DetailCompanyTermsViewModel(PageDependencies(dependencies), TermsDependencies(dependencies),
                                    std::move(subtitle), termsAttachment, std::move(searchItem),
                                    std::move(floatingActionItems), presentingViewModel) {}
  DetailCompanyTermsViewModel(PageDependencies pageDependencies, TermsDependencies dependencies,
                              std::string subtitle,
                              const std::optional<CompanyAttachment>& termsAttachment,
                              std::shared_ptr<SearchesItemViewModel> searchItem,
                              std::vector<FloatingActionType> floatingActionItems,
                              const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  std::shared_ptr<DocumentController> documentController() const;
  const std::shared_ptr<DocumentRequest>& documentRequest() const { return documentRequest_; }

 private:
  TermsDependencies dependencies_;
  std::shared_ptr<DocumentRequest> documentRequest_;
};
