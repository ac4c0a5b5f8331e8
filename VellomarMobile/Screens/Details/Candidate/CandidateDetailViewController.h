#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailViewController.h"

class CandidateDetailHomePageViewController;
class CandidateDetailNotesPageViewController;
class CandidateDetailDocumentsPageViewController;
class CandidateDetailResumePageViewController;

// The candidate screen: the candidate's header card over the tabs Details,
// Notes, Documents and Resume, with the record screen's bars, menu and photo
// (see RecordDetailViewController).
//
// Made with makeViewController<CandidateDetailViewController>(viewModel)
// and pushed by the screen that opens the candidate. Main thread only.
class CandidateDetailViewController : public RecordDetailViewController<CandidateDetailViewModel> {
  UI_TYPE_NAME(CandidateDetailViewController)

 public:
  using RecordDetailViewController::RecordDetailViewController;

  std::vector<std::string> tabTitleKeys() const override;
  Controllers controllers() override;

  const std::shared_ptr<CandidateDetailHomePageViewController>& homeController();
  const std::shared_ptr<CandidateDetailNotesPageViewController>& notesController();
  const std::shared_ptr<CandidateDetailDocumentsPageViewController>& documentsController();
  const std::shared_ptr<CandidateDetailResumePageViewController>& applicationsController();

 private:
  std::shared_ptr<CandidateDetailHomePageViewController> homeController_;
  std::shared_ptr<CandidateDetailNotesPageViewController> notesController_;
  std::shared_ptr<CandidateDetailDocumentsPageViewController> documentsController_;
  std::shared_ptr<CandidateDetailResumePageViewController> applicationsController_;
};
