/*
 * Prepares the resume request while the sheet's view model is being constructed, so the controller
 * finds it ready when its view loads, and passes the sheet's dismissal on to the presenting view
 * model.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailResume/DetailResumeViewModel.h"

#include "Platform/Foundation/UUID.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Networking/DocumentRequest.h"

// The request is made in the body because documentController() reads dependencies_, which must be
// initialised first. Each sheet names its document with a fresh UUID.
DetailResumeViewModel::DetailResumeViewModel(
    PageDependencies pageDependencies, ResumeDependencies dependencies, std::string subtitle,
    const std::string& resumeUrl, const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailPageSelectorViewModel(std::move(pageDependencies), 0, false, nullptr, PageMode::view,
                                  presentingViewModel),
      subtitle(std::move(subtitle)),
      dependencies_(std::move(dependencies)) {
  // The name travels with the request; the sheet stores no file.
  resumeRequest_ =
      documentController()->createURLRequest(resumeUrl, UUID().uuidString(), DocumentFormat::pdf);
}

std::shared_ptr<DocumentController> DetailResumeViewModel::documentController() const {
  return dependencies_.get<HasDocumentController>().documentController();
}

// Does nothing once the presenting view model has gone. Each call reports anew, as no earlier one
// is remembered.
void DetailResumeViewModel::onDismissedView() {
  if (auto presenting = presentingViewModel())
    presenting->childViewModelDidDismiss(DismissMode::manual);
}
