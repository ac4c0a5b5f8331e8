#pragma once

#include <string>
#include <vector>

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/CandidateDetailOpener.h"

class CandidateDetailHomePageViewController;
class CandidateDetailNotesPageViewController;
class CandidateDetailDocumentsPageViewController;
class CandidateDetailResumePageViewController;

// The candidate screen: the candidate's header card over the tabs Details,
// Notes, Documents and Resume, with the record screen's bars, menu and
// photo (see RecordDetailScreenViewController).
//
// Made with makeViewController<CandidateDetailViewController>(viewModel) and
// pushed by the screen that opens the candidate. Main thread only.
class CandidateDetailViewController
    : public RecordDetailScreenViewController<
          CandidateDetailViewModel, CandidateDetailHomePageViewController,
          CandidateDetailNotesPageViewController, CandidateDetailDocumentsPageViewController> {
  UI_TYPE_NAME(CandidateDetailViewController)

 public:
  using RecordDetailScreenViewController::RecordDetailScreenViewController;

  std::vector<std::string> tabTitleKeys() const override;
  Controllers controllers() override;
  const std::shared_ptr<CandidateDetailResumePageViewController>& applicationsController();

 private:
  std::shared_ptr<CandidateDetailResumePageViewController> applicationsController_;
};
