#pragma once

#include <memory>

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKindViewController.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailScreenViewController.h"

// The candidate's Resume tab: the same placeholder as the Notes tab.
using CandidateDetailResumePageViewController =
    RecordTabViewController<RecordDetailNotesPageViewController, CandidateDetailResumePageViewModel,
                            "CandidateDetailResumePageViewController">;

// The candidate screen: the candidate's header card over the tabs Details,
// Notes, Documents and Resume, with the record screen's bars, menu and
// photo (see RecordDetailScreenViewController).
//
// Made with makeViewController<CandidateDetailViewController>(viewModel) and
// pushed by the screen that opens the candidate. Main thread only.
class CandidateDetailViewController : public RecordDetailKindViewController<CandidateDetailKind> {
  UI_TYPE_NAME(CandidateDetailViewController)

  using RecordDetailKindViewController::RecordDetailKindViewController;

  Controllers controllers() override;
  const std::shared_ptr<CandidateDetailResumePageViewController>& applicationsController();

 private:
  OpenedTab<CandidateDetailResumePageViewController> applications_;
};
