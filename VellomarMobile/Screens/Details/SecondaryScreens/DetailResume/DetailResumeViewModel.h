#pragma once

#include <memory>
#include <string>
#include <utility>

#include "VellomarMobile/Controllers/API/APIDependencyProtocols.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageSelectorViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"

class DocumentController;
class DocumentRequest;

// The resume sheet of a candidate's result card: the candidate's name
// under the title and the request for the resume as PDF, made once (none
// when the address is no URL or no session is signed in). The request
// carries the session's token only to the service's own file interface
// over https (DocumentRequest). Closing the sheet, by Cancel or a drag,
// tells the presenting view model `manual`.
class DetailResumeViewModel : public DetailPageSelectorViewModel, public DetailTitleBarViewModel {
 public:
  using ResumeDependencies = Dependencies<HasDocumentController>;

  template <class Root>
  DetailResumeViewModel(const std::shared_ptr<Root>& dependencies, std::string subtitle,
                        const std::string& resumeUrl,
                        const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : DetailResumeViewModel(PageDependencies(dependencies), ResumeDependencies(dependencies),
                              std::move(subtitle), resumeUrl, presentingViewModel) {}
  DetailResumeViewModel(PageDependencies pageDependencies, ResumeDependencies dependencies,
                        std::string subtitle, const std::string& resumeUrl,
                        const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const std::string subtitle;
  std::shared_ptr<DocumentController> documentController() const;
  const std::shared_ptr<DocumentRequest>& resumeRequest() const { return resumeRequest_; }

  void onDismissedView() override;
  void titleBarLeadingButtonTapped() override { onDismissedView(); }

 private:
  ResumeDependencies dependencies_;
  std::shared_ptr<DocumentRequest> resumeRequest_;
};
